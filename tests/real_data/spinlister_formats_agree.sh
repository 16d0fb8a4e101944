#!/usr/bin/env bash
# spinlister lists the same spin systems from an entry's NMR-STAR 2.1 and 3.x files, for every
# entry of the shared set that exists in both formats and whose 2.1 file is the BMRB's own.
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
fail=0
for id in "${bmrb_ids[@]}"; do
  if ! diff <("$bin/spinlister" "$(entry21 "$id")" 2>&1) \
            <("$bin/spinlister" "$(entry3 "$id")" 2>&1 | sed "s|nmrstar3/bmr${id}_3.str|nmrstar2/bmr$id.str|") >/dev/null; then
    echo "entry $id: the two formats give different spin systems"
    fail=1
  fi
done
# The RefDB copies: their records cannot agree with the 3.x files' value for value, but their
# number must.
for id in "${refdb_ids[@]}"; do
  n2=$("$bin/spinlister" "$(entry21 "$id")" 2>/dev/null | grep -c '^<res ')
  n3=$("$bin/spinlister" "$(entry3 "$id")" 2>/dev/null | grep -c '^<res ')
  [ "$n2" = "$n3" ] || { echo "entry $id: $n2 records from 2.1, $n3 from 3.x"; fail=1; }
done
exit $fail
