#!/usr/bin/env bash
# The install tree: `cmake --install` of this build into a fresh prefix must give every program
# in bin/ (each runs from there, on the example data installed in share/<project>/), a man page
# per program in share/man/man1/, the atom lists and example entries, and the shipped statistics
# that spinassign finds there when given none.
# Usage: check_install_tree.sh CMAKE BUILD_DIR PROJECT PROGRAM...
set -euo pipefail
cmake=$1 build=$2 project=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" || fail "cmake --install"
share=$prefix/share/$project
for program in "$@"; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
  page=$prefix/share/man/man1/$program.1
  [ -s "$page" ] || fail "man page $program.1 is missing"
  upper=$(echo "$program" | tr '[:lower:]' '[:upper:]')
  head -1 "$page" | grep -q "^\.TH $upper 1 " || fail "$program.1 does not open with .TH"
  grep -q "^$program \\\\- ." "$page" || fail "$program.1 has no name line"
  grep -q '^\.SH DESCRIPTION' "$page" || fail "$program.1 has no description"
  if command -v man >/dev/null; then
    [ "$(MANWIDTH=80 man -l "$page" 2>/dev/null | grep -c .)" -gt 20 ] || fail "man -l $program.1"
  fi
done
for file in atoms_all.in atoms_backbone.in atoms_bmrb_all.in README.md entries/list.txt \
            entries/syn01.str statistics/README.md statistics/backbone.txt statistics/backbone.helix \
            statistics/backbone.strand statistics/backbone.coil statistics/all.txt; do
  [ -s "$share/$file" ] || fail "share/$project/$file is missing"
done

# The pipeline from the install tree alone, in a scratch directory: statistics from the example
# entries, the spin systems of one of them, their classes, its table.
bin=$prefix/bin
cd "$prefix"
"$bin/shifttally" -bd "$share/entries" -i "$share/atoms_backbone.in" -o stats.txt -verb 0 \
  <"$share/entries/list.txt" || fail "shifttally"
grep -q '^<cov res="ALA"' stats.txt || fail "shifttally wrote no covariance block"
"$bin/spinlister" -af "$share/atoms_backbone.in" -unknown "$share/entries/syn12.str" >spins.xml ||
  fail "spinlister"
"$bin/spintype" -cspi -sf stats.txt -af "$share/atoms_backbone.in" <spins.xml >report.txt ||
  fail "spintype"
[ "$(grep -c '^ *[0-9]*: ' report.txt)" -eq "$(grep -c '^<res ' spins.xml)" ] ||
  fail "spintype reported $(wc -l <report.txt) lines for $(grep -c '^<res ' spins.xml) spin systems"
"$bin/starsheet" "$share/entries/syn12.str" >table.tsv || fail "starsheet"
[ "$(grep -vc '^#' table.tsv)" -gt 50 ] || fail "starsheet wrote no table"
# spinassign with nothing but a NEF file: the shipped statistics, class files and atom list of
# the install tree (its report names the files it read), and the report written.
"$bin/spinlister" -nef spins.nef -noise 0.2,0.02 "$share/entries/syn12.str" || fail "spinlister -nef"
"$bin/spinassign" -html report.html spins.nef >assignment.tsv 2>/dev/null || fail "spinassign"
[ "$(grep -c confident assignment.tsv)" -gt 20 ] || fail "spinassign placed too few spin systems"
installed=$(cd "$share" && pwd -P)
for file in statistics/backbone.txt statistics/backbone.helix atoms_backbone.in; do
  grep -q "$installed/$file" report.html || fail "spinassign did not read the installed $file"
done
echo "install tree of $# programs checked in $prefix"
