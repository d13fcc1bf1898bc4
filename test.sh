#!/usr/bin/env bash
# Builds everything, checks the formatting and the templates, and runs all tests, without a display.
# Usage: ./test.sh [release|dev|asan] [CTEST OPTION]...
set -euo pipefail
cd "$(dirname "$0")"
preset=release
case "${1:-}" in release | dev | asan) preset=$1 && shift ;; esac

scripts/build.sh "$preset"
scripts/format.sh --check
scripts/lint.sh "$preset" --qml
ctest --preset "$preset" --parallel "${JOBS:-$(nproc)}" "$@"
