#!/usr/bin/env bash
# Writes the man page of one of the suite's programs, in roff, into OUT: the name line
# and the description from the program's section of README.md ("### name: what it is"), and
# the usage text the program prints itself (with -h, or without arguments when it has no -h) as
# the synopsis and options. Run by the build (CMake) once the program is built; needs bash, awk
# and sed only.
# Usage: scripts/make-man.sh PROGRAM README.md OUT SUITE_NAME [OTHER_PROGRAM ...]
set -euo pipefail
program=$1 readme=$2 out=$3 suite=$4
shift 4
name=$(basename "$program")

# The usage text, from a scratch directory: a program may leave files where it runs (starsheet
# writes its diagnostics and run-control files), and with the program's bare name as argv[0].
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$out.part"' EXIT
program=$(cd "$(dirname "$program")" && pwd)/$name
usage=$( (cd "$scratch" && bash -c 'exec -a "$1" "$0" -h' "$program" "$name") 2>/dev/null) ||
  usage=$( (cd "$scratch" && bash -c 'exec -a "$1" "$0"' "$program" "$name") 2>/dev/null)
[ -n "$usage" ] || { echo "make-man.sh: $name printed no usage text" >&2; exit 1; }

section=$(awk -v name="$name" '
  index($0, "### " name ": ") == 1 { found = 1; next }
  found && /^#/ { exit }
  found { print }' "$readme")
title=$(sed -n "s/^### $name: //p" "$readme" | head -1)
[ -n "$title" ] || { echo "make-man.sh: no section '### $name: ...' in $readme" >&2; exit 1; }

# roff text of plain lines: backslashes and minus signs escaped, a line never starting with a
# control character.
escape='{ gsub(/\\/, "\\e"); gsub(/-/, "\\-"); if ($0 ~ /^[.'"'"']/) $0 = "\\&" $0 }'

mkdir -p "$(dirname "$out")"
exec >"$out.part"  # complete or not at all: moved into place at the end
echo ".TH $(echo "$name" | tr '[:lower:]' '[:upper:]') 1 \"\" \"$suite\" \"User Commands\""
echo ".SH NAME"
echo "$name \\- $(printf '%s\n' "$title" | awk "$escape { print }")"
echo ".SH SYNOPSIS AND OPTIONS"
echo ".nf"
printf '%s\n' "$usage" | awk "$escape { print }"
echo ".fi"
echo ".SH DESCRIPTION"
# Markdown of the README section: paragraphs, "- " list items, code blocks kept as they are,
# `code` and **bold** in bold, links as their text.
printf '%s\n' "$section" | awk "$escape"'
  /^```/ { code = !code; print code ? ".nf" : ".fi"; next }
  code { print; next }
  /^[[:space:]]*$/ { if (!blank) print ".PP"; blank = 1; next }
  {
    blank = 0
    if (sub(/^\\- /, "")) print ".IP \\(bu 2"
    while (match($0, /`[^`]*`/)) $0 = substr($0, 1, RSTART - 1) "\\fB" substr($0, RSTART + 1, RLENGTH - 2) "\\fR" substr($0, RSTART + RLENGTH)
    while (match($0, /\*\*[^*]*\*\*/)) $0 = substr($0, 1, RSTART - 1) "\\fB" substr($0, RSTART + 2, RLENGTH - 4) "\\fR" substr($0, RSTART + RLENGTH)
    while (match($0, /\[[^]]*\]\([^)]*\)/)) { link = substr($0, RSTART, RLENGTH); sub(/\].*/, "", link); $0 = substr($0, 1, RSTART - 1) substr(link, 2) substr($0, RSTART + RLENGTH) }
    print
  }'
if [ $# -gt 0 ]; then
  echo ".SH SEE ALSO"
  printf '%s\n' "$@" | sed 's/$/(1)/' | paste -sd, - | sed 's/,/, /g'
fi
mv "$out.part" "$out"
