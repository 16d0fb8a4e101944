#!/usr/bin/env bash
# The shipped statistics of data/statistics/ (see its README): shifttally over the BMRB entries
# that data/statistics/entries.txt names, all in ../shared/bmrb/nmrstar2, once with the backbone
# atom list and once with the all-atom list, each with the three class files of -ss. Every
# listed entry must be there: a harvest short of an entry would differ from the committed one.
# Usage: scripts/make-statistics.sh [bin-dir] [out-dir] [bmrb-dir]
#   defaults: build/bin, data/statistics, ../shared/bmrb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/bin}
out=${2:-$root/data/statistics}
bmrb=${3:-$root/../shared/bmrb}
list=$root/data/statistics/entries.txt
if [ ! -d "$bmrb/nmrstar2" ]; then
  echo "Error: the shipped statistics are built from the BMRB entries in '$bmrb/nmrstar2'," \
       "which is absent; put the shared entries beside the repository (../shared/bmrb)." >&2
  exit 1
fi
missing=0
while read -r entry; do
  [ -f "$bmrb/nmrstar2/$entry" ] || { echo "Error: '$bmrb/nmrstar2/$entry', listed in '$list', is absent." >&2; missing=1; }
done <"$list"
[ "$missing" = 0 ] || exit 1
mkdir -p "$out"
for atoms in backbone all; do
  "$bin/shifttally" -verb 0 -bd "$bmrb/nmrstar2" -i "$root/examples/atoms_$atoms.in" \
    -o "$out/$atoms.txt" -ss "$out/$atoms" <"$list"
done
echo "Statistics of $(wc -l <"$list") entries written to $out: backbone.txt, all.txt and their .helix, .strand, .coil."
