#!/usr/bin/env bash
# shifttally's harvesting benchmark. Usage: run.sh BUILD_DIR
# For each format (the real NMR-STAR 2.1 entries of ../shared/bmrb/nmrstar2, then the NMR-STAR
# 3.x entries of ../shared/bmrb/nmrstar3), copies the entries many times over (about 1 GB of
# input in all; each copy a file of its own, as shifttally reads a file listed twice only once)
# into a temporary directory, lists them on shifttally's standard input and times the whole
# run, then times cat over the same files as the floor; prints MB/s, entries/s and peak memory
# of both. The copies and lists are removed afterwards. Then runs the
# micro-benchmarks. The atom list, backbone_cb.in, holds the backbone atoms and CB of every
# amino acid (120 descriptions); the micro-benchmarks read it too.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bmrb="$here/../../../shared/bmrb"
if [ ! -d "$bmrb/nmrstar2" ] || [ ! -d "$bmrb/nmrstar3" ]; then
  echo "SKIP: the shared BMRB entries ($bmrb) are absent"
  exit 0
fi
bmrb=$(cd "$bmrb" && pwd)
target_bytes=${TARGET_BYTES:-1000000000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$here/backbone_cb.in" "$work/cs.in"

# measure NAME BYTES ENTRIES COMMAND...: runs the command under GNU time, prints one line.
measure() {
  local name=$1 bytes=$2 count=$3
  shift 3
  /usr/bin/time -f '%e %M' -o "$work/time" "$@"
  read -r seconds peak_kb <"$work/time"
  awk -v n="$name" -v s="$seconds" -v kb="$peak_kb" -v b="$bytes" -v e="$count" \
    'BEGIN { printf "%-14s %8.2f s %9.1f MB/s %10.0f entries/s %8.1f MB peak\n",
             n, s, b / 1e6 / s, e / s, kb / 1024 }'
}

# run_format NAME DIR: the whole-run figures of shifttally and cat over DIR's entries.
run_format() {
  local name=$1 entries=$2
  local names set_bytes repeats entry_count total_bytes copies=$work/copies
  names=$(cd "$entries" && ls ./*.str | sed 's|^\./||')
  set_bytes=$(cd "$entries" && cat $names | wc -c)
  repeats=$(( (target_bytes + set_bytes - 1) / set_bytes ))
  rm -rf "$copies"
  for r in $(seq "$repeats"); do
    mkdir -p "$copies/$r"
    (cd "$entries" && cp $names "$copies/$r/")
    sed "s|^|$r/|" <<<"$names"
  done >"$work/list"
  entry_count=$(wc -l <"$work/list")
  total_bytes=$(( set_bytes * repeats ))
  (cd "$copies" && xargs cat <"$work/list" >/dev/null)  # warm the page cache

  echo "$name input: $entry_count entries, $total_bytes bytes ($repeats copies of $(wc -l <<<"$names") files)"
  (cd "$work" &&
   measure "shifttally $name" "$total_bytes" "$entry_count" \
     "$build/bin/shifttally" -bd "$copies" -i cs.in -o stats.out -verb 0 <list 2>/dev/null) |
    tee "$work/tally"
  measure "cat $name" "$total_bytes" "$entry_count" \
    sh -c "cd '$copies' && xargs cat <'$work/list' >/dev/null" | tee "$work/cat"
  awk 'NR == FNR { tally = $3; next } { printf "shifttally / cat throughput: %.2f\n", $3 / tally }' \
    "$work/tally" "$work/cat"
  rm -rf "$copies"
}

run_format 2.1 "$bmrb/nmrstar2"
run_format 3.x "$bmrb/nmrstar3"

if [ -x "$build/bin/shifttally_bench" ]; then "$build/bin/shifttally_bench"; fi
