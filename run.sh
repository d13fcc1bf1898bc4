#!/usr/bin/env bash
# Builds Fablewick, starts the local server and opens the application against it.
# Arguments go to the application: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")
programs=$root/build/release
"$root/scripts/build.sh" release fablewick fablewick-server content

# The server prints a line once it listens. If it cannot, another copy is up, and serves this one too.
coproc server { exec "$programs/fablewick-server"; }
running=("${server_PID:-}")
trap 'kill "${running[@]}" 2>/dev/null || true' EXIT
read -r -u "${server[0]:-0}" -t 20 _ || true

"$programs/fablewick" "$@" &
running+=($!)
wait $!
