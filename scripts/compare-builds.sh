#!/usr/bin/env bash
# Plays two builds of the game side by side and reports where a player would see a difference:
# a screenshot of every screen the program opens (and a boss fight), and the headless JSON line
# for a few seeds and lengths, each run in a fresh data folder.
#   scripts/compare-builds.sh <old beamcaller> <new beamcaller> <out dir> [seconds list] [seeds]
# Exits non-zero when anything differs; the pictures stay in <out dir>/old and <out dir>/new.
set -uo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
lengths=${4:-"60 600 1800"}
seeds=${5:-"1 7"}
mkdir -p "$out/old" "$out/new"
differences=0

# The names --open-screen accepts, as the new build lists them in its help.
screens=$("$new" --help | sed -n 's/.*--open-screen[^{]*{\([^}]*\)}.*/\1/p' | tr ',' ' ')
if [ -z "$screens" ]; then
    echo "compare-builds: no screen names in the help of $new"
    exit 2
fi

run() {  # run <binary> <data dir> <args...>
    local bin=$1 data=$2
    shift 2
    rm -rf "$data" && mkdir -p "$data"
    SDL_VIDEODRIVER=dummy BEAMCALLER_DATA_DIR="$data" "$bin" "$@"
}

shot() {  # shot <name> <args...>
    local name=$1
    shift
    run "$old" "$out/data-old" --screenshot "$out/old/$name.png" "$@" >/dev/null 2>"$out/old/$name.err"
    run "$new" "$out/data-new" --screenshot "$out/new/$name.png" "$@" >/dev/null 2>"$out/new/$name.err"
    if cmp -s "$out/old/$name.png" "$out/new/$name.png"; then
        echo "same      $name"
    else
        echo "DIFFERENT $name"
        differences=$((differences + 1))
    fi
}

shot field --seconds 20
for s in $screens; do shot "$s" --seconds 20 --open-screen "$s"; done
shot boss --seconds 20 --object 4

# The scripted screens the docs show (waits, holds, taps, a boss fight), shot by shot.
root=$(cd "$(dirname "$0")/.." && pwd)
for script in "$root"/docs/scripts/*.txt; do
    name=$(basename "$script" .txt)
    args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
    for side in old new; do
        bin=$old
        [ "$side" = new ] && bin=$new
        mkdir -p "$out/$side/$name"
        rm -rf "$out/data-$side" && mkdir -p "$out/data-$side"
        # shellcheck disable=SC2086
        (cd "$out/$side/$name" && SDL_VIDEODRIVER=dummy BEAMCALLER_DATA_DIR="$out/data-$side" \
            "$bin" --headless --script "$script" $args >/dev/null 2>"$out/$side/$name.err")
    done
    for picture in "$out/new/$name"/*.png; do
        [ -e "$picture" ] || continue
        shotname=$name/$(basename "$picture")
        if cmp -s "$out/old/$shotname" "$picture"; then
            echo "same      $shotname"
        else
            echo "DIFFERENT $shotname"
            differences=$((differences + 1))
        fi
    done
done

for n in $lengths; do
    for s in $seeds; do
        a=$(run "$old" "$out/data-old" --headless --seconds "$n" --seed "$s" 2>/dev/null)
        b=$(run "$new" "$out/data-new" --headless --seconds "$n" --seed "$s" 2>/dev/null)
        if [ "$a" = "$b" ]; then
            echo "same      headless ${n}s seed $s"
        else
            echo "DIFFERENT headless ${n}s seed $s"
            printf '%s\n' "$a" >"$out/old/headless-$n-$s.json"
            printf '%s\n' "$b" >"$out/new/headless-$n-$s.json"
            differences=$((differences + 1))
        fi
    done
done
rm -rf "$out/data-old" "$out/data-new"
echo "compare-builds: $differences difference(s)"
[ "$differences" -eq 0 ]
