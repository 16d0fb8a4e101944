#!/usr/bin/env bash
# Runs one end-to-end case and compares what the program did with what the case expects,
# byte for byte. Usage: run_case.sh BIN_DIR CASE_DIR [BMRB_DIR]
# Exit status: 0 pass, 1 fail, 77 skipped (the case needs the shared BMRB entries, absent here).
# With UPDATE=1 the case's stdout, stderr and status files are rewritten from this run.
set -uo pipefail

BIN=$(cd "$1" && pwd)
CASE=$(cd "$2" && pwd)
BMRB=${3:-}
if [ -n "$BMRB" ] && [ -d "$BMRB" ]; then BMRB=$(cd "$BMRB" && pwd); fi
export BIN CASE BMRB

if [ -e "$CASE/needs-bmrb" ] && [ ! -d "$BMRB" ]; then
  echo "SKIP: the shared BMRB entries ($BMRB) are absent"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$CASE/in" ] && cp -R "$CASE/in/." "$work/"
stdin=/dev/null
[ -e "$CASE/stdin" ] && stdin="$CASE/stdin"

(cd "$work" && bash "$CASE/cmd" <"$stdin" >"$work/.stdout" 2>"$work/.stderr")
status=$?

# Location lines carry the source line of the check, which nothing depends on.
normalise() { sed -E 's/([a-z_]+): at line [0-9]+ in /\1: at line N in /g' "$1"; }

if [ "${UPDATE:-0}" = 1 ]; then
  normalise "$work/.stdout" >"$CASE/stdout"
  normalise "$work/.stderr" >"$CASE/stderr"
  echo "$status" >"$CASE/status"
  [ -s "$CASE/stdout" ] || rm -f "$CASE/stdout"
  [ -s "$CASE/stderr" ] || rm -f "$CASE/stderr"
  [ "$status" = 0 ] && rm -f "$CASE/status"
  echo "updated $CASE"
  exit 0
fi

fail=0
compare() {  # compare NAME EXPECTED_FILE ACTUAL_FILE; a missing expected file means empty
  local expected=$2 actual=$3
  [ -e "$expected" ] || expected=/dev/null
  if ! cmp -s <(normalise "$actual") "$expected"; then
    echo "--- $1 differs (expected, then actual):"
    diff "$expected" <(normalise "$actual") | head -n 40
    fail=1
  fi
}

expected_status=0
[ -e "$CASE/status" ] && expected_status=$(cat "$CASE/status")
if [ "$status" != "$expected_status" ]; then
  echo "--- exit status $status, expected $expected_status"
  fail=1
fi
compare stdout "$CASE/stdout" "$work/.stdout"
compare stderr "$CASE/stderr" "$work/.stderr"
if [ -d "$CASE/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$CASE/files/"}
    if [ ! -e "$work/$rel" ]; then
      echo "--- file $rel was not written"
      fail=1
    else
      compare "file $rel" "$f" "$work/$rel"
    fi
  done < <(find "$CASE/files" -type f -print0)
fi
if [ -e "$CASE/absent" ]; then
  while IFS= read -r rel; do
    [ -n "$rel" ] && [ -e "$work/$rel" ] && { echo "--- file $rel should not exist"; fail=1; }
  done <"$CASE/absent"
fi
exit $fail
