#!/usr/bin/env bash
# Instructions per headless frame, counted by callgrind so the figure does not depend on the
# machine's load: two autoplay runs of different lengths; the difference is the frames
# between them, so start-up drops out.
# Usage: scripts/bench-frame.sh [BUILD_DIR] [SHORT_SECONDS] [LONG_SECONDS]
set -euo pipefail
build=${1:-build}
short=${2:-60}
long=${3:-360}
fps=60
target=50000
if ! command -v valgrind >/dev/null; then
    echo "bench-frame: valgrind is not installed; no instruction count"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
    local data="$work/data-$1"
    mkdir -p "$data"
    BEAMCALLER_DATA_DIR="$data" valgrind --tool=callgrind --callgrind-out-file="$work/cg-$1" \
        "$build/beamcaller" --headless --seconds "$1" --fps "$fps" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
a=$(count "$short")
b=$(count "$long")
frames=$(((long - short) * fps))
per=$(((b - a) / frames))
echo "headless frame: $per instructions a frame (target <= $target, ratio $(awk -v p="$per" -v t="$target" 'BEGIN{printf "%.2f", p/t}'))"
