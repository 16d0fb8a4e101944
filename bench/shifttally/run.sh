#!/usr/bin/env bash
# shifttally's harvesting benchmark. Usage: run.sh BUILD_DIR
# Lists the real NMR-STAR 2.1 entries of ../shared/bmrb/nmrstar2 many times over (about 1 GB of
# input in all) on shifttally's standard input and times the whole run, then times cat over the
# same files as the floor; prints MB/s, entries/s and peak memory of both. The list is made on
# the fly in a temporary directory and removed afterwards. Then runs the micro-benchmarks.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
entries="$here/../../../shared/bmrb/nmrstar2"
if [ ! -d "$entries" ]; then
  echo "SKIP: the shared BMRB entries ($entries) are absent"
  exit 0
fi
entries=$(cd "$entries" && pwd)
target_bytes=${TARGET_BYTES:-1000000000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=$(cd "$entries" && ls ./*.str | sed 's|^\./||')
set_bytes=$(cd "$entries" && cat $names | wc -c)
repeats=$(( (target_bytes + set_bytes - 1) / set_bytes ))
for _ in $(seq "$repeats"); do echo "$names"; done >"$work/list"
entry_count=$(wc -l <"$work/list")
total_bytes=$(( set_bytes * repeats ))

# Backbone atoms and CB of every amino acid: 120 descriptions.
for r in ALA ARG ASP ASN CYS GLU GLN GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL; do
  echo "$r H H"
  if [ "$r" = GLY ]; then printf 'GLY HA2 H\nGLY HA3 H\n'; else echo "$r HA H"; fi
  echo "$r C C"; echo "$r CA C"
  [ "$r" = GLY ] || echo "$r CB C"
  echo "$r N N"
done >"$work/cs.in"

cat $(sed "s|^|$entries/|" <<<"$names") >/dev/null  # warm the page cache

# measure NAME COMMAND...: runs the command under GNU time, prints one line of figures.
measure() {
  local name=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$@"
  read -r seconds peak_kb <"$work/time"
  awk -v n="$name" -v s="$seconds" -v kb="$peak_kb" -v b="$total_bytes" -v e="$entry_count" \
    'BEGIN { printf "%-10s %8.2f s %9.1f MB/s %10.0f entries/s %8.1f MB peak\n",
             n, s, b / 1e6 / s, e / s, kb / 1024 }'
}

echo "input: $entry_count entries, $total_bytes bytes ($repeats x $(wc -l <<<"$names") files)"
cd "$work"
measure shifttally "$build/bin/shifttally" -bd "$entries" -i cs.in -o stats.out -verb 0 <list |
  tee "$work/tally"
measure cat sh -c "cd '$entries' && xargs cat <'$work/list' >/dev/null" | tee "$work/cat"
awk 'NR == FNR { tally = $2; next } { printf "shifttally / cat throughput: %.2f\n", $2 / tally }' \
  "$work/tally" "$work/cat"

if [ -x "$build/bench/shifttally_bench" ]; then "$build/bench/shifttally_bench"; fi
