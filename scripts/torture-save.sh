#!/usr/bin/env bash
# Repeats the save trials with counts of your choosing: random damage to a saved file (a
# flipped bit, a changed byte, a zeroed sector, a cut, garbage after it, an older copy in its
# place) and kills of a process that saves in a loop. Prints "N trials, N kept, 0 lost".
#   scripts/torture-save.sh [damage trials] [kill trials] [seed] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
damage=${1:-5000}
kills=${2:-300}
seed=${3:-20261230}
build=${4:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target save_torture savekill_helper >/dev/null
"$build/save_torture" "$build/savekill_helper" "$damage" "$kills" "$seed"
