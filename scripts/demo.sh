#!/usr/bin/env bash
# The whole pipeline on the example data (examples/, see its README):
#   1. shifttally builds statistics from 11 of the 12 example entries (with correlation blocks
#      and the LaTeX chart), once for all atoms and once for the backbone atoms;
#   2. spinlister lists the spin systems of the held-out entry, blind (-unknown), with the
#      truth on the side;
#   3. spintype classifies them with each method (the full dependent method on the backbone
#      atoms only: on all atoms it would take most of an hour);
#      and, with the options that use what the user knows, the sequence (-seq) and the
#      experiment (-unmeasured);
#   4. starsheet turns the held-out entry into a table;
#   5. the summary scores each method against the truth.
# Usage: scripts/demo.sh [bin-dir]   Outputs go to build/demo/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
out=$root/build/demo
for program in shifttally spinlister spintype starsheet; do
  if [ ! -x "$bin/$program" ]; then
    echo "The demo needs all four programs; $program is not built yet."
    exit 0
  fi
done
rm -rf "$out" && mkdir -p "$out"
cd "$out"
entries=$root/examples/entries
held_out=syn12.str
grep -v "^$held_out\$" "$entries/list.txt" >training.txt

for atoms in all backbone; do
  "$bin/shifttally" -i "$root/examples/atoms_$atoms.in" -o "stats_$atoms.txt" -bd "$entries" \
    -pcc -plcc <training.txt >"shifttally_$atoms.log"
  mv shifttally.tex "correlations_$atoms.tex"
  "$bin/spinlister" -af "$root/examples/atoms_$atoms.in" -unknown -truth "truth_$atoms.tsv" \
    -seq sequence.txt "$entries/$held_out" >"spin_systems_$atoms.xml"
done
"$bin/starsheet" "$entries/$held_out" >table_syn12.tsv || true

classify() {  # classify ATOMS MODE [OPTION...]: one report, scored against the truth
  local atoms=$1 mode=$2 start end report
  shift 2
  report="report_${atoms}_${mode}$(printf '%s' "$@" | tr -d ' .-').txt"
  start=$(date +%s.%N)
  "$bin/spintype" -sf "stats_$atoms.txt" -af "$root/examples/atoms_$atoms.in" "-$mode" "$@" \
    <"spin_systems_$atoms.xml" >"$report"
  end=$(date +%s.%N)
  read -r n top1 top3 < <(awk -f "$root/scripts/score-report.awk" "truth_$atoms.tsv" "$report")
  printf "  %-9s %-24s %4d spin systems   top-1 %5.1f%%   top-3 %5.1f%%   %6.2f s\n" "$atoms" "-$mode $*" \
    "$n" "$(awk "BEGIN{print 100*$top1/($n?$n:1)}")" "$(awk "BEGIN{print 100*$top3/($n?$n:1)}")" \
    "$(awk "BEGIN{print $end-$start}")"
}

echo "Pipeline demo on the example data (held-out entry: $held_out)"
echo
echo "Classification of the held-out entry's spin systems (blind):"
for mode in cfpi cfpd cspi cspd; do classify backbone "$mode"; done
for mode in cfpi cspi cspd; do classify all "$mode"; done
# With what the user knows: the protein's sequence as a prior (the "#" block after the report
# assigns the spin systems to the sequence), and types without shifts left out of the weight.
classify all cspi -seq sequence.txt
classify backbone cspi -unmeasured
echo
echo "Outputs in $out:"
echo "  stats_all.txt, stats_backbone.txt        statistics files (shifttally, with -pcc blocks)"
echo "  correlations_*.tex                       correlation charts (shifttally -plcc)"
echo "  spin_systems_*.xml, truth_*.tsv          blind spin systems and their truth (spinlister)"
echo "  report_<atoms>_<mode>[options].txt       class reports (spintype)"
echo "  sequence.txt                             the held-out protein's sequence (spinlister -seq)"
echo "  table_syn12.tsv                          shift table of the held-out entry (starsheet)"
