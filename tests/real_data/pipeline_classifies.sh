#!/usr/bin/env bash
# The whole chain on real data: statistics from every shared NMR-STAR 2.1 entry but one
# (shifttally), that entry's spin systems listed blind (spinlister -unknown), classified by the
# selected independent method on all H, C and N atoms (spintype). The true residue type must be
# among the first three classes for far more spin systems than chance (3 in 20) would give.
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
root=$(cd "$(dirname "$0")/../.." && pwd)
atoms=$root/examples/atoms_bmrb_all.in
held_out=$(entry21 16368)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ls "$bmrb/nmrstar2" | grep -v "^${held_out##*/}\$" >training.txt
"$bin/shifttally" -verb 1 -i "$atoms" -bd "$bmrb/nmrstar2" -o stats.txt <training.txt || exit 1
"$bin/spinlister" -af "$atoms" -unknown -truth truth.tsv "$held_out" >stream.xml || exit 1
"$bin/spintype" -sf stats.txt -af "$atoms" -cspi <stream.xml >report.txt 2>errors.txt || exit 1
[ -s errors.txt ] && { echo "spintype wrote on standard error:"; cat errors.txt; exit 1; }
read -r n top1 top3 < <(awk -f "$root/scripts/score-report.awk" truth.tsv report.txt)
echo "$n spin systems, top-1 $top1, top-3 $top3"
[ "$n" -ge 50 ] && [ $((100 * top3)) -gt $((70 * n)) ]
