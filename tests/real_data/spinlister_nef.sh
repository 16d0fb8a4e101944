#!/usr/bin/env bash
# spinlister and NEF on real files: every shared NEF file (written by CCPN, PDBStat and
# CS-Rosetta) either lists its residues and spin systems or, when it has no molecular system or
# no shift list, stops with the error that says so; and spinlister -nef on shared NMR-STAR 2.1
# entries writes the same file twice over, whose spin systems read back one record each.
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
nef=$(dirname "$bmrb")/nef
[ -d "$nef" ] || { echo "SKIP: shared NEF files absent ($nef)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for f in "$nef"/*.nef; do
  "$bin/spinlister" "$f" >"$work/stream.xml" 2>"$work/errors.txt"
  status=$?
  records=$(grep -c '^<res ' "$work/stream.xml")
  if [ "$status" = 0 ] && [ "$records" -gt 0 ]; then
    continue
  fi
  if [ "$status" = 1 ] && grep -Eq "^Error: '.*' has no (molecular system|chemical shift list) " \
                                   "$work/errors.txt"; then
    continue
  fi
  echo "$f: status $status, $records records"
  cat "$work/errors.txt"
  fail=1
done
for id in 4974 15000 16368; do
  entry=$(entry21 "$id")
  for run in 1 2; do
    "$bin/spinlister" -nef "$work/$run.nef" -truth "$work/$run.tsv" -noise 0.2,0.02 -drop 0.1 \
                      -seed 3 "$entry" 2>/dev/null || { echo "entry $id: -nef failed"; fail=1; }
  done
  cmp -s "$work/1.nef" "$work/2.nef" || { echo "entry $id: two runs differ"; fail=1; }
  systems=$(($(wc -l <"$work/1.tsv") - 1))
  listed=$("$bin/spinlister" "$work/1.nef" 2>/dev/null | grep -c '^<res type="UNK"')
  [ "$systems" -gt 30 ] && [ "$listed" = "$systems" ] ||
    { echo "entry $id: $systems spin systems written, $listed listed back"; fail=1; }
done
exit $fail
