#!/usr/bin/env bash
# Sets everything up, builds the components and runs the sample host on the
# tree-target sample design: with a display it opens the window, without
# one it prints the seeding-rate table, writes the panels as pictures and
# the report as CSV and PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/private-runtime-dir.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGREEN_BUILD_TESTS=OFF -DGREEN_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target greenhost
"$build/host/greenhost" --png "$build/panels" --csv "$build/tree-cut-slope.csv" --pdf "$build/tree-cut-slope.pdf" \
  host/samples/tree-cut-slope.json
