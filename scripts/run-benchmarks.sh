#!/usr/bin/env bash
# Runs every benchmark: each bench/<program>/run.sh, given the build directory.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$(dirname "$0")/.."
for script in bench/*/run.sh; do
  [ -e "$script" ] || continue
  echo "== $script"
  bash "$script" "$build"
done
