#!/usr/bin/env bash
# shifttally writes the same statistics file, byte for byte, from an entry's NMR-STAR 2.1 file
# and from its 3.x file, for every entry of the shared set that exists in both formats and whose
# 2.1 file is the BMRB's own; the atom list covers backbone and side-chain atoms under their
# 2.1 names (methyl groups as pseudo-atoms, which the 3.x reading collapses to).
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
atoms=$(cd "$(dirname "$0")/../../examples" && pwd)/atoms_bmrb_all.in
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stats ID FORMAT_DIR ENTRY: the statistics file of one entry file, in $work/ID.FORMAT_DIR.
stats() {
  echo "${3##*/}" | "$bin/shifttally" -bd "${3%/*}" -i "$atoms" -o "$work/$1.$2" >/dev/null 2>"$work/$1.$2.err"
}

fail=0
for id in "${bmrb_ids[@]}"; do
  stats "$id" nmrstar2 "$(entry21 "$id")" && stats "$id" nmrstar3 "$(entry3 "$id")" || {
    echo "entry $id: shifttally failed"; cat "$work/$id".*.err; fail=1; continue; }
  if ! cmp -s "$work/$id.nmrstar2" "$work/$id.nmrstar3"; then
    echo "entry $id: the two formats give different statistics"
    diff "$work/$id.nmrstar2" "$work/$id.nmrstar3" | head -n 10
    fail=1
  fi
  grep -q '^<cov ' "$work/$id.nmrstar2" || { echo "entry $id: no residue harvested"; fail=1; }
done

# The RefDB copies: means, deviations and covariances cannot agree with the BMRB's 3.x files,
# but the same rows are harvested all the same: the atoms, their shift and missing counts and
# the covariance blocks' residue and atom counts must agree.
counts() {
  awk '$1 ~ /^[A-Z][A-Z][A-Z]$/ && NF == 10 { print $1, $2, $3, $4, $9 } /^<cov / { print }' "$1"
}
for id in "${refdb_ids[@]}"; do
  stats "$id" nmrstar2 "$(entry21 "$id")" && stats "$id" nmrstar3 "$(entry3 "$id")" || {
    echo "entry $id: shifttally failed"; fail=1; continue; }
  if ! diff <(counts "$work/$id.nmrstar2") <(counts "$work/$id.nmrstar3") >/dev/null; then
    echo "entry $id: the two formats harvest different rows"
    fail=1
  fi
done
exit $fail
