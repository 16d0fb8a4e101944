#!/usr/bin/env bash
# spintype benchmark. Usage: run.sh BUILD_DIR
# 1. Terms per second of each mode on the synthetic workload (Google Benchmark), the time of
#    -seq's global assignment for 100 to 1000 spin systems, then the wall time of one whole run
#    of all four modes on the synthetic workload.
# 2. The real-data workload (real_workload.sh; skipped without ../shared/bmrb): wall time, CPU
#    time and peak memory of each mode on the backbone and all-atom lists, and the terms of the
#    configurations the enumerating modes cannot finish (spintype_terms).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bench="$build/bin/spintype_bench"
[ -x "$bench" ] || { echo "spintype_bench not built (Google Benchmark missing?)"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --benchmark_counters_tabular=true
"$build/bin/spintype_sequence_bench"
"$bench" --write-workload "$work" 8
TIMEFORMAT='whole run, all four modes: %R s wall, %U s user'
time "$build/bin/spintype" -cfpi -cfpd -cspi -cspd -af "$work/atoms.in" -sf "$work/stats.out" \
  <"$work/stream.xml" >"$work/report.txt"
echo "report lines: $(wc -l <"$work/report.txt")"

status=0
"$here/real_workload.sh" "$build/bin" "$here/../../../shared/bmrb" "$work/real" || status=$?
[ $status = 77 ] && exit 0
[ $status = 0 ] || exit $status
# run LIST STREAM MODE: one run timed by GNU time, with its peak memory (the report is thrown
# away).
run() {
  local dir=$work/real/$1 label="$1 $(basename "$2" .xml) -$3"
  /usr/bin/time -f "$label: %e s wall, %U s user, %M KB peak" \
    "$build/bin/spintype" "-$3" -af "$dir/atoms.in" -sf "$dir/stats.txt" <"$dir/$2" >/dev/null
}
for mode in cfpi cfpd cspi cspd; do run backbone stream.xml $mode; done
run all stream.xml cfpi
run all stream.xml cspi
run all stream_cfpd.xml cfpd
run all stream_cspd.xml cspd
echo "terms of the whole all-atom stream:"
"$build/bin/spintype_terms" -af "$work/real/all/atoms.in" -sf "$work/real/all/stats.txt" \
  <"$work/real/all/stream.xml"
