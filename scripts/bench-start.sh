#!/usr/bin/env bash
# Start-up: wall time from launching `beamcaller --headless --seconds 0` (a fresh data folder
# each run) to its JSON line, the median of N runs, beside the 25 ms target as a ratio; and
# the shared libraries such a run loads. The data folder is in memory where the machine has
# one, so the figure is the program's and not the disk's; the run on disk is given beside it
# (the last save's flush comes after the line).
# Usage: scripts/bench-start.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-20}
game="$build/beamcaller"
memory=$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")

median() {
  python3 - "$game" "$runs" "$1" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time
game, runs, parent = sys.argv[1], int(sys.argv[2]), sys.argv[3]
times = []
for _ in range(runs):
    folder = tempfile.mkdtemp(dir=parent)
    env = dict(os.environ, BEAMCALLER_DATA_DIR=folder)
    start = time.perf_counter()
    p = subprocess.Popen([game, "--headless", "--seconds", "0"], stdout=subprocess.PIPE, env=env)
    line = p.stdout.readline()
    times.append((time.perf_counter() - start) * 1000)
    p.wait()
    shutil.rmtree(folder)
    if p.returncode != 0 or not line.startswith(b"{"):
        sys.exit("the run gave no JSON line")
print("%.1f" % statistics.median(times))
PY
}

in_memory=$(median "$memory")
on_disk=$(median "${TMPDIR:-/tmp}")
scratch=$(mktemp -d)
libraries=$(LD_DEBUG=libs BEAMCALLER_DATA_DIR="$scratch" "$game" --headless --seconds 0 2>&1 >/dev/null |
  grep -c "calling init:" || true)
rm -rf "$scratch"
awk -v t="$in_memory" -v d="$on_disk" -v n="$runs" -v libs="$libraries" 'BEGIN {
  printf "start to the JSON line: %.1f ms (median of %d), target 25 ms: ratio %.2f (goal <= 1)\n", t, n, t / 25
  printf "  with the data folder on disk: %.1f ms\n", d
  printf "  shared libraries loaded: %d\n", libs
}'
