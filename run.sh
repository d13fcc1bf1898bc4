#!/usr/bin/env bash
# Builds Fablewick and opens it. Arguments go to the application: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release fablewick
exec "$root/build/release/fablewick" "$@"
