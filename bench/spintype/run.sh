#!/usr/bin/env bash
# spintype benchmark: assignments per second of each mode (Google Benchmark), then the wall
# time of one whole run of all four modes on the same workload. Usage: run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
bench="$build/bin/spintype_bench"
[ -x "$bench" ] || { echo "spintype_bench not built (Google Benchmark missing?)"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --benchmark_counters_tabular=true
"$bench" --write-workload "$work" 8
TIMEFORMAT='whole run, all four modes: %R s wall, %U s user'
time "$build/bin/spintype" -cfpi -cfpd -cspi -cspd -af "$work/atoms.in" -sf "$work/stats.out" \
  <"$work/stream.xml" >"$work/report.txt"
echo "report lines: $(wc -l <"$work/report.txt")"
