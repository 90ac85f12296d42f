#!/usr/bin/env bash
# Times writing and reading the same late-game save record with our serializer and with the
# platform's (Mono's BinaryFormatter), and prints both and the ratio. The two take turns for
# ROUNDS rounds (default 3) and each figure is the median round's, so a burst of load on the
# machine moves one round, not the ratio.
#   scripts/bench-save.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${ROUNDS:-3}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target beamcaller_bench beamcaller_mono_peer >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mono "$build/mono/peer.exe" late "$work/late.dat" "$work/late.txt"
for ((r = 0; r < rounds; ++r)); do
  mono "$build/mono/peer.exe" bench "$work/late.dat" 300 |
    awk '/^write_us/ {w=$2} /^read_us/ {r=$2} END {print w, r}' >>"$work/platform"
  # Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...
  BEAMCALLER_SAVE_FILE="$work/late.dat" "$build/beamcaller_bench" \
    --benchmark_filter='PlayerData' --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_SerializePlayerData/ {w=$3} /BM_DeserializePlayerData/ {r=$3} END {print w, r}' >>"$work/ours"
done
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
mono_write=$(cut -d' ' -f1 "$work/platform" | median)
mono_read=$(cut -d' ' -f2 "$work/platform" | median)
our_write=$(cut -d' ' -f1 "$work/ours" | median)
our_read=$(cut -d' ' -f2 "$work/ours" | median)
# The median of the rounds' ratios, beside the median times.
write_ratio=$(paste -d' ' "$work/platform" "$work/ours" | awk '{print $1 / $3}' | median)
read_ratio=$(paste -d' ' "$work/platform" "$work/ours" | awk '{print $2 / $4}' | median)
bytes=$(stat -c %s "$work/late.dat")
awk -v mw="$mono_write" -v mr="$mono_read" -v ow="$our_write" -v or="$our_read" -v b="$bytes" \
  -v wr="$write_ratio" -v rr="$read_ratio" -v n="$rounds" 'BEGIN {
  printf "late-game record: %d bytes, median of %d rounds\n", b, n
  printf "write: ours %9.1f us   platform %9.1f us   ratio %6.1fx   target >= 50x\n", ow, mw, wr
  printf "read:  ours %9.1f us   platform %9.1f us   ratio %6.1fx   target >= 25x\n", or, mr, rr
}'
