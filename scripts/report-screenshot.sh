#!/usr/bin/env bash
# The picture of spinassign's HTML report in docs/: the spin systems of a user's own CcpNmr NEF
# export (../shared/nef/ccpn_sec5part3.nef) placed with the shipped statistics, the report
# rendered by headless Chromium (scripts/headless-chromium.sh).
# Usage: scripts/report-screenshot.sh [bin-dir]   Writes docs/assignment_report.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
nef=$root/../shared/nef/ccpn_sec5part3.nef
[ -f "$nef" ] || { echo "Error: '$nef' is absent." >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$nef" "$work/"
cd "$work"
"$bin/spinassign" -html report.html ccpn_sec5part3.nef >table.tsv 2>/dev/null
"$root/scripts/headless-chromium.sh" --window-size=1280,1250 \
  --screenshot="$root/docs/assignment_report.png" "file://$work/report.html" 2>/dev/null
echo "docs/assignment_report.png written"
