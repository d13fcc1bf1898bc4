#!/usr/bin/env bash
# Builds the optimised programs and the benchmarks, then prints each measured figure beside its target.
# Fails when a figure falls short. Takes about five minutes and needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release fablewick fablewick-server fablewick-bench bare-window content
python3 bench/figures.py build/release
