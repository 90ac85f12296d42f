#!/usr/bin/env bash
# Times writing and reading the same late-game save record with our serializer and with the
# platform's (Mono's BinaryFormatter), and prints both and the ratio.
#   scripts/bench-save.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target beamcaller_bench beamcaller_mono_peer >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mono "$build/mono/peer.exe" late "$work/late.dat" "$work/late.txt"
read -r mono_write mono_read < <(mono "$build/mono/peer.exe" bench "$work/late.dat" 300 |
  awk '/^write_us/ {w=$2} /^read_us/ {r=$2} END {print w, r}')
# Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...
read -r our_write our_read < <(BEAMCALLER_SAVE_FILE="$work/late.dat" "$build/beamcaller_bench" \
  --benchmark_filter='PlayerData' --benchmark_format=csv 2>/dev/null |
  awk -F, '/BM_SerializePlayerData/ {w=$3} /BM_DeserializePlayerData/ {r=$3} END {print w, r}')
bytes=$(stat -c %s "$work/late.dat")
awk -v mw="$mono_write" -v mr="$mono_read" -v ow="$our_write" -v or="$our_read" -v b="$bytes" 'BEGIN {
  printf "late-game record: %d bytes\n", b
  printf "write: ours %9.1f us   platform %9.1f us   ratio %6.1fx   target >= 50x\n", ow, mw, mw / ow
  printf "read:  ours %9.1f us   platform %9.1f us   ratio %6.1fx   target >= 25x\n", or, mr, mr / or
}'
