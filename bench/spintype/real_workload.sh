#!/usr/bin/env bash
# Builds the real-data workload of spintype into a scratch directory: statistics by shifttally
# from every NMR-STAR 2.1 entry of the shared BMRB folder, and the blind spin systems
# (spinlister -unknown) of the NMR-STAR 3.x entries whose BMRB ID has no 2.1 file there, so no
# protein is classified with statistics that contain its own shifts. Both atom lists.
# Usage: real_workload.sh BIN_DIR BMRB_DIR OUT_DIR
# Writes OUT_DIR/{backbone,all}/{atoms.in,stats.txt,stream.xml,terms.txt} (terms.txt:
# the terms of every mode per spin system, from spintype_terms --each), and two subsets of the
# all-atom stream for the dependent modes, whose runs end at the first exactly singular
# covariance sub-matrix: all/stream_cfpd.xml, the spin systems with at most 1e6
# full-permutation terms over all classes, and all/stream_cspd.xml, those with at most 1e5
# plausible assignments, each less the spin systems on which that mode meets a singular
# sub-matrix. Exits 77 when the BMRB folder is absent.
set -euo pipefail
bin=$(cd "$1" && pwd) bmrb=$2 out=$3
[ -d "$bmrb/nmrstar2" ] && [ -d "$bmrb/nmrstar3" ] || { echo "SKIP: no BMRB entries in $bmrb"; exit 77; }
[ -x "$bin/spintype_terms" ] || { echo "spintype_terms missing in $bin (cmake --build BUILD --target benchmarks)"; exit 1; }
bmrb=$(cd "$bmrb" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

# IDs of the 3.x entries without a 2.1 file of the same entry.
ls "$bmrb/nmrstar2" | sed -n 's/^bmr\([0-9]*\)\.str$/\1/p' | sort >"$out/ids2.txt"
ls "$bmrb/nmrstar3" | sed -n 's/^bmr\([0-9]*\)_3\.str$/\1/p' | sort >"$out/ids3.txt"
comm -13 "$out/ids2.txt" "$out/ids3.txt" | sort -n >"$out/blind_ids.txt"

# dependent_subset DIR MODE COLUMN LIMIT OUT: the records of DIR's stream whose terms in
# COLUMN of terms.txt are at most LIMIT and on which spintype MODE, run on each record alone,
# succeeds.
dependent_subset() {
  local dir=$1 mode=$2 column=$3 limit=$4 out=$5 split rec
  split=$(mktemp -d)
  awk -v dir="$split" -v col="$column" -v limit="$limit" '
    FNR == NR { if (FNR > 1 && $col <= limit) keep[$1] = 1; next }
    /^<res / { n++; f = keep[n] ? sprintf("%s/%06d.xml", dir, n) : "" }
    n && f != "" { print > f }
    /^<\/res>/ && f != "" { close(f); f = "" }' "$dir/terms.txt" "$dir/stream.xml"
  : >"$out"
  : >"$out.log"
  for rec in "$split"/*.xml; do
    if "$bin/spintype" "$mode" -af "$dir/atoms.in" -sf "$dir/stats.txt" <"$rec" >/dev/null \
      2>"$split/errors.txt"; then
      cat "$rec" >>"$out"
    else
      echo "$mode, spin system $(basename "$rec" .xml): $(cat "$split/errors.txt")" >>"$out.log"
    fi
  done
  echo "$mode: $(grep -c '^<res ' "$out") spin systems of at most $limit terms" \
    "and no singular sub-matrix, $(ls "$split"/*.xml | wc -l) of at most $limit terms"
  rm -rf "$split"
}

for list in backbone all; do
  case $list in
    backbone) atoms=$root/examples/atoms_backbone.in ;;
    all) atoms=$root/examples/atoms_bmrb_all.in ;;
  esac
  dir=$out/$list
  mkdir -p "$dir"
  cp "$atoms" "$dir/atoms.in"
  ls "$bmrb/nmrstar2" | (cd "$dir" && "$bin/shifttally" -verb 1 -bd "$bmrb/nmrstar2" \
    -i atoms.in -o stats.txt)
  : >"$dir/stream.xml"
  while read -r id; do
    # An entry without any standard residue (D-amino acids) lists no spin system; spinlister
    # says so on standard error, which is kept in a log.
    "$bin/spinlister" -af "$dir/atoms.in" -unknown "$bmrb/nmrstar3/bmr${id}_3.str" \
      >>"$dir/stream.xml" 2>>"$dir/spinlister.log" || true
  done <"$out/blind_ids.txt"
  "$bin/spintype_terms" --each -af "$dir/atoms.in" -sf "$dir/stats.txt" <"$dir/stream.xml" \
    >"$dir/terms.txt"
  echo "$list: $(wc -l <"$out/blind_ids.txt") entries, $(grep -c '^<res ' "$dir/stream.xml") spin systems"
done

dependent_subset "$out/all" -cfpd 3 1e6 "$out/all/stream_cfpd.xml"
dependent_subset "$out/all" -cspd 5 1e5 "$out/all/stream_cspd.xml"
