#!/usr/bin/env bash
# The software frame's cost as memsets of a screen-sized buffer timed in the same run: a full
# repaint (every pixel painted, the worst case) and a frame of play where only the beam, its
# particles and the summoned object move.
# Usage: scripts/bench-window.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
bench="$build/beamcaller_bench"
if [ ! -x "$bench" ]; then
    echo "bench-window: $bench is not built; no window figures"
    exit 0
fi
out=$("$bench" --benchmark_filter='BM_Frame/changedTilesOnly:0|BM_FrameBeam' 2>/dev/null)
figure() {
    local name=$1 pattern=$2 target=$3 value
    value=$(printf '%s\n' "$out" | grep -E "$pattern" | sed -n 's/.*memsets=\([0-9.]*\).*/\1/p' | head -1)
    if [ -z "$value" ]; then
        echo "$name: not measured (no offscreen window?)"
        return
    fi
    echo "$name: $value memsets (target <= $target, ratio $(awk -v v="$value" -v t="$target" 'BEGIN{printf "%.2f", v/t}'))"
}
figure "full repaint" '^BM_Frame/changedTilesOnly:0' 5
figure "beam frame" '^BM_FrameBeam' 1.5
