#!/usr/bin/env bash
# spinlister lists the same spin systems from an entry's NMR-STAR 2.1 and 3.x files, for every
# entry of the shared set that exists in both formats and whose 2.1 file is the BMRB's own.
set -uo pipefail
bin=$1 bmrb=$2
[ -d "$bmrb" ] || { echo "SKIP: shared BMRB entries absent ($bmrb)"; exit 77; }
fail=0
for id in 4974 5844 15000 15381 15456 16368 16570 16806 17008 18569; do
  if ! diff <("$bin/spinlister" "$bmrb/nmrstar2/bmr$id.str" 2>&1) \
            <("$bin/spinlister" "$bmrb/nmrstar3/bmr${id}_3.str" 2>&1 | sed "s|nmrstar3/bmr${id}_3.str|nmrstar2/bmr$id.str|") >/dev/null; then
    echo "entry $id: the two formats give different spin systems"
    fail=1
  fi
done
# 2575, 4115 and 15283: the 2.1 files are re-referenced copies (.corr), whose shift values carry
# reference offsets, so their records cannot agree with the BMRB's 3.x files value for value.
for id in 2575 4115 15283; do
  n2=$("$bin/spinlister" "$bmrb/nmrstar2/bmr$id.str" 2>/dev/null | grep -c '^<res ')
  n3=$("$bin/spinlister" "$bmrb/nmrstar3/bmr${id}_3.str" 2>/dev/null | grep -c '^<res ')
  [ "$n2" = "$n3" ] || { echo "entry $id: $n2 records from 2.1, $n3 from 3.x"; fail=1; }
done
exit $fail
