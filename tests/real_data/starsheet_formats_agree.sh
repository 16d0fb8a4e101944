#!/usr/bin/env bash
# starsheet writes the same table (every line after the copied "#" lines) from an entry's
# NMR-STAR 2.1 file and from its 3.x file, for every entry of the shared set that exists in both
# formats and whose 2.1 file is the BMRB's own.
set -uo pipefail
bin=$(cd "$1" && pwd) bmrb=$2
[ -d "$bmrb" ] || { echo "SKIP: shared BMRB entries absent ($bmrb)"; exit 77; }
bmrb=$(cd "$bmrb" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# table ID FORMAT_DIR FILE: the table of one entry, in $work/ID.FORMAT_DIR.
# starsheet works in the current directory (errout.tmp, coilset.rc).
table() {
  "$bin/starsheet" "$bmrb/$2/$3" >"$1.$2.all" || echo "entry $1: starsheet failed on $3"
  grep -v '^#' "$1.$2.all" >"$1.$2"
}

fail=0
for id in 4974 5844 15000 15381 15456 16368 16570 16806 17008 18569; do
  table "$id" nmrstar2 "bmr$id.str"
  table "$id" nmrstar3 "bmr${id}_3.str"
  if ! cmp -s "$id.nmrstar2" "$id.nmrstar3"; then
    echo "entry $id: the two formats give different tables"
    diff "$id.nmrstar2" "$id.nmrstar3" | head -n 10
    fail=1
  fi
done
# 15000 has "." as every ambiguity code, so its table is the header alone in both formats.
[ "$(wc -l <15000.nmrstar3)" = 1 ] || { echo "entry 15000: rows with a '.' ambiguity code kept"; fail=1; }

# 2575, 4115 and 15283: the 2.1 files are RefDB's re-referenced copies (.str.corr), whose shift
# values carry reference offsets, so the tables' values cannot agree with the BMRB's 3.x files.
# Their columns and residues must: the tables agree once every number is masked, and their
# residue labels agree.
for id in 2575 4115 15283; do
  table "$id" nmrstar2 "bmr$id.str"
  table "$id" nmrstar3 "bmr${id}_3.str"
  if ! diff <(sed 's/[-0-9.]*[0-9]/V/g' "$id.nmrstar2") <(sed 's/[-0-9.]*[0-9]/V/g' "$id.nmrstar3") >/dev/null ||
     ! diff <(cut -f1 "$id.nmrstar2") <(cut -f1 "$id.nmrstar3") >/dev/null; then
    echo "entry $id: the two formats give tables of different shape"
    fail=1
  fi
done
exit $fail
