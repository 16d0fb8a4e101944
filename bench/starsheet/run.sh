#!/usr/bin/env bash
# starsheet benchmark: the in-process timings (Google Benchmark), then wall time and peak
# memory of the program itself and of `cat` on the same files. Usage: run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bmrb="$here/../../../shared/bmrb/nmrstar2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/starsheet_bench" --benchmark_min_time=1

"$build/bin/starsheet_bench" --synthetic "$work/synthetic.str"
files=("$work/synthetic.str")
for id in 16678 18569; do
  [ -e "$bmrb/bmr$id.str" ] && files+=("$bmrb/bmr$id.str")
done
cd "$work"
printf '\n%-16s %-10s %10s %14s\n' file command wall_ms peak_rss_kB
for f in "${files[@]}"; do
  for cmd in cat starsheet; do
    exe=cat
    [ "$cmd" = starsheet ] && exe="$build/bin/starsheet"
    best=""
    for run in 1 2 3 4 5; do  # best of five
      t0=$(date +%s%N)
      /usr/bin/time -o "$work/rss" -f '%M' "$exe" "$f" >/dev/null
      t1=$(date +%s%N)
      ms=$(( (t1 - t0) / 1000000 ))
      if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; rss=$(tail -n 1 "$work/rss"); fi
    done
    printf '%-16s %-10s %10s %14s\n' "$(basename "$f")" "$cmd" "$best" "$rss"
  done
done
