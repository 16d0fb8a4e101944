#!/usr/bin/env bash
# spinassign's HTML report renders in a real browser: the spin systems of an example protein
# (spinlister -nef on examples/entries/syn12.str) placed with the shipped statistics (short
# searches: the page is tested here, not the placement), the report opened in headless
# Chromium. Its screenshot is a PNG of the window's size that holds far more than a blank
# page's, and the DOM Chromium built holds one cell per residue, the confident ones among them,
# and the four parts of the page. Skipped (77) where Chromium is not installed or cannot start;
# make test installs it as root.
# Usage: report_renders.sh BIN_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
chromium=$root/scripts/headless-chromium.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
width=1200 height=1000

printf '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body></body></html>\n' >blank.html
"$chromium" --window-size=$width,$height --screenshot="$work/blank.png" "file://$work/blank.html" \
  >chromium.log 2>&1
status=$?
if [ "$status" = 77 ] || [ ! -s blank.png ]; then
  echo "SKIP: headless Chromium cannot run here (status $status):"
  tail -3 chromium.log
  exit 77
fi

"$bin/spinlister" -nef spins.nef -noise 0.2,0.02 "$root/examples/entries/syn12.str" ||
  fail "spinlister -nef"
"$bin/spinassign" -runs 2 -steps 3000 -html report.html spins.nef >table.tsv 2>spinassign.log || fail "spinassign"
"$chromium" --window-size=$width,$height --screenshot="$work/report.png" \
  "file://$work/report.html" >>chromium.log 2>&1 || fail "Chromium could not render the report"
"$chromium" --dump-dom "file://$work/report.html" >dom.html 2>>chromium.log ||
  fail "Chromium could not load the report"

# The PNG: its signature, the window's size in its header, and far more detail than blank.
[ "$(head -c 8 report.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the screenshot is no PNG"
size=$(od -An -tu1 -j16 -N8 report.png | awk '{print $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8}')
[ "$size" = "$width $height" ] || fail "the screenshot is $size, not $width x $height"
bytes=$(stat -c %s report.png) blank=$(stat -c %s blank.png)
[ "$bytes" -gt $((blank * 5)) ] && [ "$bytes" -gt 20000 ] && [ "$bytes" -lt 20000000 ] ||
  fail "the screenshot has $bytes bytes (a blank page's: $blank)"

# The DOM: every residue of the sequence has its cell; the parts of the page are there.
residues=$(sed -n 's/.*spin systems: .*\. \([0-9]*\) residues: .*/\1/p' dom.html)
[ -n "$residues" ] && [ "$residues" -gt 50 ] || fail "no summary line in the DOM"
[ "$(grep -o '<div class="res st-' dom.html | wc -l)" = "$residues" ] ||
  fail "the DOM has $(grep -o '<div class="res st-' dom.html | wc -l) residue cells for $residues residues"
[ "$(grep -o '<div class="res st-confident"' dom.html | wc -l)" -gt 40 ] ||
  fail "fewer than 40 confident residues in the DOM"
for part in sequence placements unassigned settings; do
  grep -q "<h2 id=\"$part\">" dom.html || fail "the DOM has no $part part"
done
echo "report of $residues residues rendered: $bytes-byte screenshot (blank page: $blank)"
