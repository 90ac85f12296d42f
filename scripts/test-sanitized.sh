#!/usr/bin/env bash
# The unit test programs that test the libraries in their own process, once more, built with
# the address and undefined-behaviour sanitizers and the debug assertions on. The programs'
# tests (they start the game and the design tool, and load the desktop module) and the long
# runs (fuzz, torture, browser, interop peer) stay in the main build, so this build makes
# neither the programs nor the module. Usage: scripts/test-sanitized.sh [BUILD_DIR] (JOBS sets
# the parallelism).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-asan}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBEAMCALLER_SANITIZE=ON \
  -DBEAMCALLER_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target in_process_tests
# Any finding fails its test: the report goes to the test's output.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt}
cd "$dir" && ctest -L unit --output-on-failure -j "$jobs" --timeout 1200
