#!/usr/bin/env bash
# Runs the combination data fuzzer of a build made with clang and
# -DGREEN_BUILD_FUZZERS=ON for a bounded time on the committed corpus.
# Builds nothing. Exits non-zero on any crash, hang, leak or sanitizer report;
# the input that caused it is kept in <build-dir>/renewkit/fuzz/crashes/.
#   renewkit/fuzz/run-fuzz.sh <build-dir> [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run-fuzz.sh <build-dir> [seconds]}" && pwd)
seconds=${2:-60}
fuzzer=$build/renewkit/fuzz/renewkit_combidata_fuzzer
if [ ! -x "$fuzzer" ]; then
  echo "run-fuzz.sh: $fuzzer not found (configure with CMAKE_CXX_COMPILER=clang++ -DGREEN_BUILD_FUZZERS=ON)" >&2
  exit 2
fi
crashes=$build/renewkit/fuzz/crashes
mkdir -p "$crashes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# New inputs go to the scratch directory first; the committed corpus is only
# read. Crash, hang and leak inputs go where they outlive the run.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
cd "$work"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$work" "$here/corpus" || status=$?
if [ "$status" -ne 0 ]; then
  echo "run-fuzz.sh: the fuzzer failed ($status); the failing inputs are in $crashes:" >&2
  ls -1 "$crashes" >&2
fi
exit "$status"
