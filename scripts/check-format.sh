#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says (clang-format, Debian
# package clang-format); lists the files that are not and exits 1. Changes nothing.
# Usage: scripts/check-format.sh
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
status=0
while IFS= read -r file; do
  clang-format --dry-run --Werror "$file" 2>/dev/null || { echo "not formatted: $file"; status=1; }
done < <(git ls-files '*.cpp' '*.h')
exit $status
