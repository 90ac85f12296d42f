#!/usr/bin/env bash
# Builds the browser version and plays it in Debian's chromium (tests/web/browser-test.mjs).
#   scripts/test-web.sh <source dir> <build dir> <desktop beamcaller>
set -euo pipefail
src=$1
build=$2
game=$3
web="$build/web"
out="$build/web-test"
mkdir -p "$out"
bash "$src/scripts/build-web.sh" "$web"

# The test's one package, from the lock file; no browser is downloaded (Debian's is used).
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if [ ! -d "$src/tests/web/node_modules/playwright-core" ]; then
  (cd "$src/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
fi

# A save the desktop program wrote, to import in the browser.
data="$out/desktop-data"
rm -rf "$data"
mkdir -p "$data"
line=$(BEAMCALLER_DATA_DIR="$data" "$game" --headless --seconds 90 --seed 7)
gold=$(printf '%s' "$line" | node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.parse(s).resources.Gold))')

node "$src/tests/web/browser-test.mjs" "$web/site" "$data/playerDataV2.dat" "$gold" "$out"

# The browser's frame against the native one, measured on this machine now.
bench="$build/beamcaller_bench"
if [ -x "$bench" ]; then
  native=$("$bench" --benchmark_filter='BM_Frame/changedTilesOnly:1' \
             --benchmark_format=json 2>/dev/null |
           node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>{const b=JSON.parse(s).benchmarks[0];console.log(b.real_time*({ns:1e-6,us:1e-3,ms:1,s:1e3}[b.time_unit]))})' || true)
  browser=$(cat "$out/browser-frame-ms.txt")
  if [ -n "$native" ]; then
    node -e "console.log('browser frame ' + (+process.argv[1]).toFixed(2) + ' ms, native BM_Frame ' + (+process.argv[2]).toFixed(2) + ' ms: ratio ' + (process.argv[1] / process.argv[2]).toFixed(2) + ' (goal: at most 2)')" "$browser" "$native"
  fi
fi
