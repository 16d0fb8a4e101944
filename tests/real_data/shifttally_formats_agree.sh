#!/usr/bin/env bash
# shifttally writes the same statistics file, byte for byte, from an entry's NMR-STAR 2.1 file
# and from its 3.x file, for every entry of the shared set that exists in both formats and whose
# 2.1 file is the BMRB's own; the atom list covers backbone and side-chain atoms under their
# 2.1 names (methyl groups as pseudo-atoms, which the 3.x reading collapses to).
set -uo pipefail
bin=$1 bmrb=$2
[ -d "$bmrb" ] || { echo "SKIP: shared BMRB entries absent ($bmrb)"; exit 77; }
atoms=$(cd "$(dirname "$0")/../../examples" && pwd)/atoms_bmrb_all.in
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stats ID FORMAT_DIR FILE: the statistics file of one entry, in $work/ID.FORMAT_DIR.
stats() {
  echo "$3" | "$bin/shifttally" -bd "$bmrb/$2" -i "$atoms" -o "$work/$1.$2" >/dev/null 2>"$work/$1.$2.err"
}

fail=0
for id in 4974 5844 15000 15381 15456 16368 16570 16806 17008 18569; do
  stats "$id" nmrstar2 "bmr$id.str" && stats "$id" nmrstar3 "bmr${id}_3.str" || {
    echo "entry $id: shifttally failed"; cat "$work/$id".*.err; fail=1; continue; }
  if ! cmp -s "$work/$id.nmrstar2" "$work/$id.nmrstar3"; then
    echo "entry $id: the two formats give different statistics"
    diff "$work/$id.nmrstar2" "$work/$id.nmrstar3" | head -n 10
    fail=1
  fi
  grep -q '^<cov ' "$work/$id.nmrstar2" || { echo "entry $id: no residue harvested"; fail=1; }
done

# 2575, 4115 and 15283: the 2.1 files are RefDB's re-referenced copies (.str.corr), whose shift
# values carry reference offsets, so means, deviations and covariances cannot agree with the
# BMRB's 3.x files. The same rows are harvested all the same: the atoms, their shift and missing
# counts and the covariance blocks' residue and atom counts must agree.
counts() {
  awk '$1 ~ /^[A-Z][A-Z][A-Z]$/ && NF == 10 { print $1, $2, $3, $4, $9 } /^<cov / { print }' "$1"
}
for id in 2575 4115 15283; do
  stats "$id" nmrstar2 "bmr$id.str" && stats "$id" nmrstar3 "bmr${id}_3.str" || {
    echo "entry $id: shifttally failed"; fail=1; continue; }
  if ! diff <(counts "$work/$id.nmrstar2") <(counts "$work/$id.nmrstar3") >/dev/null; then
    echo "entry $id: the two formats harvest different rows"
    fail=1
  fi
done
exit $fail
