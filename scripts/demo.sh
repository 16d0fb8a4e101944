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
#   5. the summary scores each method against the truth;
#   6. spinlister -nef simulates the held-out entry's spin systems as triple-resonance
#      experiments give them (own and i-1 CA/CB with H and N, some noise) and spinassign
#      places them on the sequence, scored against the simulator's truth, and writes its
#      report (report.html, one page to open in any browser);
#   7. from peak lists: spinlister -peaks simulates the HSQC, HNCACB and CBCA(CO)NH peak lists
#      of the held-out entry as a spectroscopist would pick them (realistic errors), spingroup
#      groups the peaks into spin systems and spinassign places those with the statistics
#      shipped with the programs (as for your own lists), scored against the simulator's truth
#      (each amide's HSQC peak).
# Usage: scripts/demo.sh [bin-dir]   Outputs go to build/demo/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
out=$root/build/demo
for program in shifttally spinlister spintype starsheet spinassign spingroup; do
  if [ ! -x "$bin/$program" ]; then
    echo "The demo needs all six programs; $program is not built yet."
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
echo "Sequential assignment of the held-out entry's simulated spin systems:"
awk '$1 ~ /^#/ || $2 == "H" || $2 == "N" || $2 == "CA" || $2 == "CB"' \
  "$root/examples/atoms_backbone.in" >atoms_cacb.in
"$bin/spinlister" -nef spin_systems.nef -noise 0.2,0.02 -af atoms_cacb.in \
  -truth truth_nef.tsv "$entries/$held_out"
start=$(date +%s.%N)
"$bin/spinassign" -sf stats_backbone.txt -af "$root/examples/atoms_backbone.in" \
  -o assigned.nef -html report.html spin_systems.nef >assignment.tsv
end=$(date +%s.%N)
awk -F'\t' -v seconds="$(awk "BEGIN{print $end-$start}")" '
  NR == FNR { truth[$1] = $3; next }
  FNR > 1 { n++; right += truth[$1] == $3; if ($6 == "confident") { c++; cr += truth[$1] == $3 } }
  END { printf "  %d spin systems   on the right residue %5.1f%%   confident %5.1f%% (right %5.1f%%)   %6.2f s\n",
               n, 100 * right / n, 100 * c / n, c ? 100 * cr / c : 0, seconds }' truth_nef.tsv assignment.tsv
echo
echo "From peak lists (HSQC, HNCACB, CBCA(CO)NH, realistic errors) to assigned residues:"
"$bin/spinlister" -peaks peaks.nef -experiments hsqc,hncacb,cbcaconh -truth truth_peaks.tsv \
  "$entries/$held_out"
start=$(date +%s.%N)
"$bin/spingroup" -o spins_from_peaks.nef peaks.nef >spin_systems.tsv 2>spingroup.log
"$bin/spinassign" -o assigned_from_peaks.nef spins_from_peaks.nef >assignment_from_peaks.tsv
end=$(date +%s.%N)
# Each amide's HSQC peak (truth) -> its spin system (the HSQC peaks' labels in spingroup's
# file) -> its residue (spinassign's table).
awk -F'\t' -v seconds="$(awk "BEGIN{print $end-$start}")" '
  FILENAME == ARGV[1] { if ($1 == "amide" && $7 != ".") { n++; amide[$7] = $3 } next }
  FILENAME == ARGV[2] {
    if ($0 ~ /save_nef_nmr_spectrum_hsqc/) on = 1
    else if (on && $0 ~ /^save_/) on = 0
    else if (on) {
      split($0, f, " ")
      if (f[1] ~ /^_nef_peak\./) { sub(/_nef_peak\./, "", f[1]); col[f[1]] = ++tags }
      else if (tags && f[1] ~ /^[0-9]+$/) spin[f[col["peak_id"]]] = f[col["sequence_code_1"]]
    }
    next
  }
  FNR > 1 { residue[$1] = $3; status[$1] = $6 }
  END {
    for (p in amide) {
      s = spin[p]; ok = residue[s] == amide[p]; right += ok
      if (status[s] == "confident") { c++; cr += ok }
    }
    printf "  %d amides   on the right residue %5.1f%%   confident %5.1f%% (right %5.1f%%)   %6.2f s\n",
           n, 100 * right / n, 100 * c / n, c ? 100 * cr / c : 0, seconds
  }' truth_peaks.tsv spins_from_peaks.nef assignment_from_peaks.tsv
echo
echo "Outputs in $out:"
echo "  stats_all.txt, stats_backbone.txt        statistics files (shifttally, with -pcc blocks)"
echo "  correlations_*.tex                       correlation charts (shifttally -plcc)"
echo "  spin_systems_*.xml, truth_*.tsv          blind spin systems and their truth (spinlister)"
echo "  report_<atoms>_<mode>[options].txt       class reports (spintype)"
echo "  sequence.txt                             the held-out protein's sequence (spinlister -seq)"
echo "  table_syn12.tsv                          shift table of the held-out entry (starsheet)"
echo "  spin_systems.nef, truth_nef.tsv          simulated spin systems and their truth (spinlister -nef)"
echo "  assignment.tsv, assigned.nef             their placement on the sequence (spinassign)"
echo "  report.html                              the placement's report, one page (spinassign -html)"
echo "  peaks.nef, truth_peaks.tsv               simulated peak lists and their truth (spinlister -peaks)"
echo "  spin_systems.tsv, spins_from_peaks.nef   the peaks grouped into spin systems (spingroup)"
echo "  assignment_from_peaks.tsv, assigned_from_peaks.nef   those placed on the sequence (spinassign)"
echo
echo "The assignment report, to open in a browser: $out/report.html"
echo "Your own NEF file, with the statistics shipped with the programs: $bin/spinassign -html report.html your.nef > table.tsv"
echo "Your own peak lists: $bin/spingroup -o spins.nef peaks.nef > spin_systems.tsv, then spinassign on spins.nef"
