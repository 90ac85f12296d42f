#!/usr/bin/env bash
# Fails when a tracked C++ source is not as clang-format writes it; `make format` mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
files=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' '*.c' 2>/dev/null || true)
if [ -z "$files" ]; then
  files=$(find app bench engine fuzz game tests tools -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "$mode" = fix ]; then
  echo "$files" | xargs clang-format -i
  exit 0
fi
bad=$(echo "$files" | xargs clang-format --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "check-format: these files are not formatted (run 'make format'):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "check-format: $(echo "$files" | wc -l) files formatted"
