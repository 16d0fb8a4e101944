#!/usr/bin/env bash
# Builds the real-data workload of spintype into a scratch directory: statistics by shifttally
# from every NMR-STAR 2.1 entry of the shared BMRB folder, and the blind spin systems
# (spinlister -unknown) of the NMR-STAR 3.x entries whose BMRB ID has no 2.1 file there, so no
# protein is classified with statistics that contain its own shifts. Both atom lists.
# Usage: real_workload.sh BIN_DIR BMRB_DIR OUT_DIR
# Writes OUT_DIR/{backbone,all}/{atoms.in,stats.txt,stream.xml,truth.tsv}, and
# all/stream_dep.xml for the dependent modes on all atoms: the spin systems with at most 1e6
# full-permutation terms over all classes (the ones the enumerating -cfpd finishes in
# minutes), less those on which -cfpd or -cspd meets an exactly singular covariance
# sub-matrix, which ends a whole run. Exits 77 when the BMRB folder is absent.
set -euo pipefail
bin=$(cd "$1" && pwd) bmrb=$2 out=$3
[ -d "$bmrb/nmrstar2" ] && [ -d "$bmrb/nmrstar3" ] || { echo "SKIP: no BMRB entries in $bmrb"; exit 77; }
bmrb=$(cd "$bmrb" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

# IDs of the 3.x entries without a 2.1 file of the same entry.
ls "$bmrb/nmrstar2" | sed -n 's/^bmr\([0-9]*\)\.str$/\1/p' | sort >"$out/ids2.txt"
ls "$bmrb/nmrstar3" | sed -n 's/^bmr\([0-9]*\)_3\.str$/\1/p' | sort >"$out/ids3.txt"
comm -13 "$out/ids2.txt" "$out/ids3.txt" | sort -n >"$out/blind_ids.txt"

# keep_classifiable DIR IN OUT MODE...: the records of IN on which spintype with each MODE,
# run on each record alone with DIR's atoms and statistics, succeeds.
keep_classifiable() {
  local dir=$1 in=$2 out=$3 split rec mode ok
  shift 3
  split=$(mktemp -d)
  awk -v dir="$split" '/^<res /{n++; f=sprintf("%s/%06d.xml", dir, n)} n{print >f} /^<\/res>/{close(f)}' "$in"
  : >"$out"
  for rec in "$split"/*.xml; do
    ok=1
    for mode in "$@"; do
      "$bin/spintype" "$mode" -af "$dir/atoms.in" -sf "$dir/stats.txt" <"$rec" >/dev/null 2>&1 || ok=0
    done
    [ $ok = 1 ] && cat "$rec" >>"$out"
  done
  rm -rf "$split"
  echo "$*: $(grep -c '^<res ' "$out") of $(grep -c '^<res ' "$in") spin systems without a singular sub-matrix"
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
  : >"$dir/truth.tsv"
  while read -r id; do
    # An entry without any standard residue (D-amino acids) lists no spin system; spinlister
    # says so on standard error, which is kept in a log.
    "$bin/spinlister" -af "$dir/atoms.in" -unknown -truth "$dir/truth_$id.tsv" \
      "$bmrb/nmrstar3/bmr${id}_3.str" >>"$dir/stream.xml" 2>>"$dir/spinlister.log" || true
    [ -f "$dir/truth_$id.tsv" ] && cat "$dir/truth_$id.tsv" >>"$dir/truth.tsv" && rm "$dir/truth_$id.tsv"
  done <"$out/blind_ids.txt"
  echo "$list: $(wc -l <"$out/blind_ids.txt") entries, $(grep -c '^<res ' "$dir/stream.xml") spin systems"
done

all=$out/all
awk -v limit=1e6 -f "$root/bench/spintype/terms_filter.awk" "$all/atoms.in" "$all/stream.xml" \
  >"$all/stream_small.xml"
keep_classifiable "$all" "$all/stream_small.xml" "$all/stream_dep.xml" -cfpd -cspd
rm "$all/stream_small.xml"
