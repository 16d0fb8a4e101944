#!/usr/bin/env bash
# spingroup benchmark: seconds and peak memory of one whole run (its defaults) against the
# number of peaks. Peak lists simulated by spinlister -peaks (realistic errors, seed 1) from
# shared NMR-STAR 2.1 entries of increasing length, with the HSQC, HNCACB and CBCA(CO)NH, and
# with every experiment (the HSQC and all six triple-resonance lists); the largest also at the
# harsh level (half again as many peaks, a third of the HNCACB artefacts).
# Usage: run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bmrb="$root/../shared/bmrb/nmrstar2"
[ -d "$bmrb" ] || { echo "SKIP: shared BMRB entries absent ($bmrb)"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

all=hsqc,hnca,hncoca,hncacb,cbcaconh,hnco,hncaco
runs=()
for id in 4974 15381 5536 6051 16690 4836 16678; do
  for set in cacb all; do
    experiments=hsqc,hncacb,cbcaconh
    [ "$set" = all ] && experiments=$all
    "$build/bin/spinlister" -peaks "$work/${id}_$set.nef" -experiments "$experiments" \
      "$bmrb/bmr$id.str" 2>/dev/null
    runs+=("${id}_$set")
  done
done
"$build/bin/spinlister" -peaks "$work/16678_all_harsh.nef" -experiments "$all" -errors harsh \
  "$bmrb/bmr16678.str" 2>/dev/null
runs+=(16678_all_harsh)

printf '%-18s %7s %13s %9s %9s %14s\n' lists peaks spin_systems wall_s cpu_s peak_rss_kB
for run in "${runs[@]}"; do
  peaks=$(awk '/_nef_peak\.index/ { on = 1; next } on && /stop_/ { on = 0 }
               on && $1 ~ /^[0-9]+$/ { n++ } END { print n }' "$work/$run.nef")
  /usr/bin/time -o "$work/usage" -f '%e %U %M' "$build/bin/spingroup" -o "$work/out.nef" \
    "$work/$run.nef" >"$work/table.tsv" 2>/dev/null
  read -r wall cpu rss <"$work/usage"
  spins=$(($(wc -l <"$work/table.tsv") - 1))
  printf '%-18s %7s %13s %9s %9s %14s\n' "$run" "$peaks" "$spins" "$wall" "$cpu" "$rss"
done
