#!/usr/bin/env bash
# The designers' simulators against their targets, timed here and now: the loot box simulator
# (wall time, peak memory and plot size for 10^6 and 10^7 draws) and the game simulator
# (10,000 runs on every core, and its parallel efficiency against one thread in the same run).
# Each figure is the median of REPEATS runs (default 3).
# Usage: scripts/bench-sims.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
repeats=${REPEATS:-3}
tool="$build/beamcaller-design"
if [ ! -x /usr/bin/time ]; then
    echo "bench-sims: /usr/bin/time is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "wall cpu maxrss_kb" (cpu: user + system), each the median over the repeats.
measure() {
    local out="$work/times"
    : >"$out"
    for _ in $(seq "$repeats"); do
        /usr/bin/time -a -o "$out" -f "%e %U %S %M" "$@" >/dev/null 2>&1
    done
    awk '{print $1}' "$out" | sort -g | awk '{v[NR]=$1} END{printf "%s ", v[int((NR+1)/2)]}'
    awk '{printf "%.2f\n", $2 + $3}' "$out" | sort -g | awk '{v[NR]=$1} END{printf "%s ", v[int((NR+1)/2)]}'
    awk '{print $4}' "$out" | sort -g | awk '{v[NR]=$1} END{printf "%s ", v[int((NR+1)/2)]}'
    echo
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a/b}'; }

for draws in 1000000 10000000; do
    target=$([ "$draws" = 1000000 ] && echo 0.3 || echo 3)
    read -r wall _ rss < <(measure "$tool" lootbox --draws "$draws" --out "$work/loot")
    svg=$(stat -c %s "$work/loot/lootbox.svg" 2>/dev/null || echo 0)
    printf 'lootbox %s draws: %s s (target < %s s, ratio %s); max RSS %s MB (target < 64, ratio %s); SVG %s KB (target < 1024, ratio %s)\n' \
        "$draws" "$wall" "$target" "$(ratio "$wall" "$target")" "$((rss / 1024))" "$(ratio "$rss" 65536)" \
        "$((svg / 1024))" "$(ratio "$svg" 1048576)"
done

cores=$(nproc)
runs=10000
read -r one oneCpu _ < <(measure "$tool" simulate --runs "$runs" --threads 1 --out "$work/sim1")
read -r all allCpu _ < <(measure "$tool" simulate --runs "$runs" --out "$work/simN")
cmp -s "$work/sim1/runs.csv" "$work/simN/runs.csv" || echo "simulate: runs.csv differs between 1 and $cores threads"
efficiency=$(awk -v a="$one" -v b="$all" -v n="$cores" 'BEGIN{printf "%.0f", 100*a/(n*b)}')
# The work done at 1 thread over the work done at all of them: what the threads cost on top,
# whatever else the machine runs.
cpuEfficiency=$(awk -v a="$oneCpu" -v b="$allCpu" 'BEGIN{printf "%.0f", 100*a/b}')
printf 'simulate %s runs: %s s on %s threads (target < 0.5 s, ratio %s); 1 thread %s s; parallel efficiency %s %% by wall time, %s %% by CPU time (target >= 80 %%); CPU (user+sys) %s s at 1 thread, %s s at %s threads\n' \
    "$runs" "$all" "$cores" "$(ratio "$all" 0.5)" "$one" "$efficiency" "$cpuEfficiency" "$oneCpu" "$allCpu" "$cores"

# The run phase alone, timed inside the program (--timings): the batch of runs without the
# process start, the design load and the writing of the results. A second figure beside the one
# above, not in place of it.
runPhase() {
    for _ in $(seq "$repeats"); do
        "$tool" simulate --runs "$runs" --threads "$1" --timings --out "$work/simT" 2>&1 >/dev/null |
            sed -n 's/^timings: .* runs \([0-9.]*\) ms on .*/\1/p'
    done | sort -g | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'
}
oneRuns=$(runPhase 1)
allRuns=$(runPhase "$cores")
runEfficiency=$(awk -v a="$oneRuns" -v b="$allRuns" -v n="$cores" 'BEGIN{printf "%.0f", 100*a/(n*b)}')
printf 'simulate %s runs, run phase alone (timed inside the program): %s ms on %s threads, %s ms on 1; parallel efficiency %s %% (target >= 80 %%)\n' \
    "$runs" "$allRuns" "$cores" "$oneRuns" "$runEfficiency"

# The ceiling on this machine, now: the same arithmetic loop on one thread and on every core at
# once (bench/SimulatorBench.cpp). Neither figure above can beat it.
bench="$build/beamcaller_bench"
if [ -x "$bench" ]; then
    read -r ceilOne ceilAll < <("$bench" --benchmark_filter='^BM_ComputeCeiling/' --benchmark_format=csv 2>/dev/null |
        awk -F, -v n="$cores" '$1 ~ /ComputeCeiling\/1\// {a=$3} $1 ~ ("ComputeCeiling/" n "/") {b=$3} END{print a, b}')
    if [ -n "$ceilOne" ] && [ -n "$ceilAll" ]; then
        printf 'ceiling: the same arithmetic loop on each of %s threads at once takes %s ms, on 1 thread %s ms; efficiency %s %%\n' \
            "$cores" "$ceilAll" "$ceilOne" "$(awk -v a="$ceilOne" -v b="$ceilAll" 'BEGIN{printf "%.0f", 100*a/b}')"
    fi
fi
