#!/usr/bin/env bash
# Sets everything up, checks that the C++ files match .clang-format, then
# builds and runs every test twice: once in a warnings-as-errors build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then runs the main job
# as the README does; then builds the Debian packages, installs them into
# this machine, tries them and removes them again; finally runs the fuzzers
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh
source scripts/private-runtime-dir.sh

jobs=$(nproc)
build=${BUILD_ROOT:-$root/build-ci}

run_suite() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DGREEN_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== formatting"
bash scripts/check-format.sh

echo "== build and test"
run_suite "$build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DGREEN_SANITIZE=ON -DGREEN_BUILD_BENCH=OFF

echo "== the main job, as the README runs it"
BUILD_DIR="$build/sample" bash scripts/run-sample.sh

echo "== the Debian packages, built, installed, tried and removed"
bash scripts/test-packages.sh "$build/packages"

echo "== fuzz"
cmake -S "$root" -B "$build/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DGREEN_BUILD_FUZZERS=ON -DGREEN_BUILD_TESTS=OFF -DGREEN_BUILD_BENCH=OFF -DGREEN_COMPONENTS=renewkit
cmake --build "$build/fuzz" -j "$jobs"
bash renewkit/fuzz/run-fuzz.sh "$build/fuzz"
echo "== all tests passed"
