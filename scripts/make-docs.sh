#!/usr/bin/env bash
# Regenerates the pictures under docs/: every docs/scripts/*.txt is played offscreen on a
# fresh data folder (a line "# args: ..." adds arguments, e.g. --tutorial), then the
# simulator and loot box plots. The screens are shrunk to 432 pixels wide: legible, and some
# forty of them stay near 3 MB. SCREENS_ONLY=1 stops after the screens (the plots take long).
#   scripts/make-docs.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target beamcaller beamcaller-design >/dev/null
build=$(cd "$build" && pwd)  # the scripts run from the pictures folder
game=$build/beamcaller
design=$build/beamcaller-design

pictures=$root/docs/pictures
mkdir -p "$pictures"
rm -f "$pictures"/*.png
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for script in "$root"/docs/scripts/*.txt; do
  name=$(basename "$script" .txt)
  args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
  mkdir -p "$scratch/$name"
  echo "make-docs: $name"
  # shellcheck disable=SC2086
  # The game's log goes aside and is shown only when the script fails.
  if ! (cd "$pictures" && BEAMCALLER_DATA_DIR="$scratch/$name" SDL_VIDEODRIVER=dummy \
    "$game" --headless --script "$script" $args 2>"$scratch/$name.log"); then
    grep -v '^\[info\]' "$scratch/$name.log" >&2
    exit 1
  fi
done
find "$pictures" -name '*.png' -print0 | xargs -0 "$design" thumbnail --width 432
if [ "${SCREENS_ONLY:-0}" = 1 ]; then
  echo "make-docs: $(find "$pictures" -name '*.png' | wc -l) screens, $(du -sh "$pictures" | cut -f1)"
  exit 0
fi

rm -rf "$root/docs/sim" "$root/docs/lootbox"
# The model against the real game: 1000 new players each, half an hour of play. The game's
# runs take about 5 s of processor time each; SIM_RUNS and SIM_THREADS make it shorter.
"$design" simulate --compare --runs "${SIM_RUNS:-1000}" --minutes 30 --threads "${SIM_THREADS:-4}" \
  --out "$root/docs/sim" >/dev/null
"$design" lootbox --out "$root/docs/lootbox" >/dev/null
# The plots are the point (and the comparison's medians); the raw tables are a command away.
find "$root/docs/sim" "$root/docs/lootbox" -type f ! -name '*.png' ! -name compare.csv -delete

# The plots keep their size: their labels are read, not glanced at.
echo "make-docs: $(find "$root/docs" -name '*.png' | wc -l) pictures, $(du -sh "$root/docs" | cut -f1)"
