#!/usr/bin/env bash
# Every speed goal's figure beside its target, each measured as a ratio in the same run, so
# the numbers compare across machines and loads. `make bench` runs this.
# Usage: scripts/bench-all.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
echo "machine: $(nproc) cores"

section() { printf '\n== %s ==\n' "$1"; }

section "benchmarks"
"$build/beamcaller_bench"

section "headless frame (instructions)"
bash "$root/scripts/bench-frame.sh" "$build"

section "simulators (wall time, memory, parallel efficiency)"
bash "$root/scripts/bench-sims.sh" "$build"

section "window frame (memsets of the screen)"
bash "$root/scripts/bench-window.sh" "$build"

section "save codec (ratio to the platform serializer)"
if command -v mono >/dev/null; then
  bash "$root/scripts/bench-save.sh" "$build"
else
  echo "skipped: mono is not installed (scripts/install-deps.sh installs it)"
fi

section "start (headless to the JSON line)"
bash "$root/scripts/bench-start.sh" "$build"
