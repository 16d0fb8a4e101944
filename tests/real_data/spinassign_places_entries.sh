#!/usr/bin/env bash
# spinassign on real data: the spin systems that spinlister -nef simulates for a shared entry
# (CA/CB own and i-1, noise 0.2 ppm on C and N, 0.02 on H), placed with statistics from the
# other shared entries, land on their true residues at least 90% of the time; and every shared
# NEF file (the users' own, fully assigned or with spin systems) is read and listed, or refused
# for lacking a molecular system or a shift list.
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
awk '$1 ~ /^#/ || $2 == "H" || $2 == "N" || $2 == "CA" || $2 == "CB"' \
  "$root/examples/atoms_backbone.in" >"$work/cacb.in"
for id in 5536 15381; do
  ls "$bmrb/nmrstar2" | grep -v "^bmr$id.str$" |
    "$bin/shifttally" -verb 0 -i "$root/examples/atoms_backbone.in" -o "$work/stats.txt" \
                      -bd "$bmrb/nmrstar2" || { echo "entry $id: shifttally failed"; fail=1; }
  "$bin/spinlister" -nef "$work/in.nef" -truth "$work/truth.tsv" -noise 0.2,0.02 -af "$work/cacb.in" \
                    "$(entry21 "$id")" 2>/dev/null || { echo "entry $id: -nef failed"; fail=1; }
  "$bin/spinassign" -sf "$work/stats.txt" -af "$root/examples/atoms_backbone.in" "$work/in.nef" \
                    >"$work/table.tsv" || { echo "entry $id: spinassign failed"; fail=1; }
  right=$(awk -F'\t' 'NR == FNR { truth[$1] = $3; next }
                      FNR > 1 { n++; if (truth[$1] == $3) ok++ }
                      END { printf "%d %d", ok, n }' "$work/truth.tsv" "$work/table.tsv")
  set -- $right
  echo "entry $id: $1 of $2 spin systems on their residue"
  [ "$2" -gt 50 ] && [ $(($1 * 10)) -ge $(($2 * 9)) ] || fail=1
done
nef=$(dirname "$bmrb")/nef
if [ -d "$nef" ]; then
  # Reading and listing is what is checked here, so one short search each (the sanitizer build
  # is slow on the large files).
  for f in "$nef"/*.nef; do
    "$bin/spinassign" -runs 1 -steps 200 -sf "$work/stats.txt" \
                      -af "$root/examples/atoms_backbone.in" "$f" \
                      >"$work/table.tsv" 2>"$work/errors.txt"
    status=$?
    lines=$(($(wc -l <"$work/table.tsv") - 1))
    [ "$status" = 0 ] && [ "$lines" -gt 0 ] && continue
    [ "$status" = 1 ] && grep -Eq "^Error: '.*' has no (molecular system|chemical shift list) " \
                                  "$work/errors.txt" && continue
    echo "$f: status $status, $lines lines"
    cat "$work/errors.txt"
    fail=1
  done
fi
exit $fail
