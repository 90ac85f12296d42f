#!/usr/bin/env bash
# Builds the save file fuzzer with clang (libFuzzer, ASan, UBSan) in its own build folder and
# runs it for a bounded time on the seed corpus of real save files.
#   scripts/fuzz-nrbf.sh <source dir> <build dir> [seconds]
set -euo pipefail
src=$1
build=$2
seconds=${3:-60}
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DBEAMCALLER_WERROR=OFF -DBEAMCALLER_FUZZ=ON -DBEAMCALLER_TESTS=OFF -DBEAMCALLER_BENCH=OFF -DBEAMCALLER_SDL=OFF >/dev/null
cmake --build "$build" --target nrbf_fuzz
work="$build/nrbf-corpus"
mkdir -p "$work"
cp -n "$src"/fuzz/corpus/nrbf/* "$work"/ 2>/dev/null || true
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/nrbf_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=131072 \
  -print_final_stats=1 "$work"
