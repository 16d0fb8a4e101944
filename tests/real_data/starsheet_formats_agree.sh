#!/usr/bin/env bash
# starsheet writes the same table (every line after the copied "#" lines) from an entry's
# NMR-STAR 2.1 file and from its 3.x file, for every entry of the shared set that exists in both
# formats and whose 2.1 file is the BMRB's own.
set -uo pipefail
bin=$(cd "$1" && pwd) bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
bmrb=$(cd "$bmrb" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# table ID FORMAT_DIR ENTRY: the table of one entry file, in $work/ID.FORMAT_DIR.
# starsheet works in the current directory (errout.tmp, coilset.rc).
table() {
  "$bin/starsheet" "$3" >"$1.$2.all" || echo "entry $1: starsheet failed on ${3##*/}"
  grep -v '^#' "$1.$2.all" >"$1.$2"
}

fail=0
for id in "${bmrb_ids[@]}"; do
  table "$id" nmrstar2 "$(entry21 "$id")"
  table "$id" nmrstar3 "$(entry3 "$id")"
  if ! cmp -s "$id.nmrstar2" "$id.nmrstar3"; then
    echo "entry $id: the two formats give different tables"
    diff "$id.nmrstar2" "$id.nmrstar3" | head -n 10
    fail=1
  fi
done
# 15000 has "." as every ambiguity code, so its table is the header alone in both formats.
[ "$(wc -l <15000.nmrstar3)" = 1 ] || { echo "entry 15000: rows with a '.' ambiguity code kept"; fail=1; }

# The RefDB copies: the tables' values cannot agree with the BMRB's 3.x files, their columns
# and residues must: the tables agree once every number is masked, and their residue labels
# agree.
for id in "${refdb_ids[@]}"; do
  table "$id" nmrstar2 "$(entry21 "$id")"
  table "$id" nmrstar3 "$(entry3 "$id")"
  if ! diff <(sed 's/[-0-9.]*[0-9]/V/g' "$id.nmrstar2") <(sed 's/[-0-9.]*[0-9]/V/g' "$id.nmrstar3") >/dev/null ||
     ! diff <(cut -f1 "$id.nmrstar2") <(cut -f1 "$id.nmrstar3") >/dev/null; then
    echo "entry $id: the two formats give tables of different shape"
    fail=1
  fi
done
exit $fail
