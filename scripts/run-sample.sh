#!/usr/bin/env bash
# Sets everything up, builds the components and runs the sample host on the
# sample design.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/private-runtime-dir.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGREEN_BUILD_TESTS=OFF -DGREEN_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target greenhost
"$build/host/greenhost" host/samples/sample-design.json --png "$build/panels"
