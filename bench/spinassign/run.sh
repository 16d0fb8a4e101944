#!/usr/bin/env bash
# spinassign benchmark: seconds and peak memory of one whole run (defaults: 4 searches of 15,000
# moves per spin system) against the protein's length. Real proteins: shared NMR-STAR 2.1
# entries through spinlister -nef (CA/CB own and i-1, noise 0.2 ppm on C and N, 0.02 on H);
# longer ones: several of them joined as the chains of one molecular system (merge_nef.py).
# Usage: run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bmrb="$root/../shared/bmrb/nmrstar2"
[ -d "$bmrb" ] || { echo "SKIP: shared BMRB entries absent ($bmrb)"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk '$1 ~ /^#/ || $2 == "H" || $2 == "N" || $2 == "CA" || $2 == "CB"' \
  "$root/examples/atoms_backbone.in" >"$work/cacb.in"
ls "$bmrb" | "$build/bin/shifttally" -verb 0 -i "$root/examples/atoms_backbone.in" \
  -o "$work/stats.txt" -bd "$bmrb"
# Entries of increasing length whose spin systems carry CA and CB.
ids=(16060 15381 5536 6051 16690 4836 16678)
for id in "${ids[@]}"; do
  "$build/bin/spinlister" -nef "$work/$id.nef" -noise 0.2,0.02 -af "$work/cacb.in" \
    "$bmrb/bmr$id.str" 2>/dev/null
done
python3 "$here/merge_nef.py" "$work/joined_500.nef" "$work"/{4836,16678,16690}.nef
python3 "$here/merge_nef.py" "$work/joined_1000.nef" "$work"/{4836,16678,16690,5536,15381,16060}.nef \
  "$work"/{6051,4836}.nef

printf '%-16s %9s %13s %9s %9s %14s\n' protein residues spin_systems wall_s cpu_s peak_rss_kB
for f in "${ids[@]/%/.nef}" joined_500.nef joined_1000.nef; do
  residues=$(awk '/_nef_sequence.linking/ { on = 1; next } on && /stop_/ { exit }
                  on && NF >= 4 { n++ } END { print n }' "$work/$f")
  spins=$(awk '$1 == "@-" && $2 !~ /-1$/ { seen[$2] = 1 } END { print length(seen) }' "$work/$f")
  /usr/bin/time -o "$work/usage" -f '%e %U %M' "$build/bin/spinassign" -sf "$work/stats.txt" \
    -af "$root/examples/atoms_backbone.in" "$work/$f" >/dev/null 2>&1
  read -r wall cpu rss <"$work/usage"
  printf '%-16s %9s %13s %9s %9s %14s\n' "$f" "$residues" "$spins" "$wall" "$cpu" "$rss"
done
