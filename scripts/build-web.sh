#!/usr/bin/env bash
# Builds the browser version with Debian's emscripten into <build dir>/site (page, script,
# wasm, and the packed design data, art, sounds and font).
#   scripts/build-web.sh [build dir]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-web}
# Debian's emscripten finds its JS optimiser's parser among Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}
emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
echo "build-web: $(du -sh "$build/site" | cut -f1) in $build/site"
