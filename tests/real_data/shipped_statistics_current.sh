#!/usr/bin/env bash
# The shipped statistics of data/statistics/ are what `make statistics` builds from the shared
# entries today: a fresh build with this tree's shifttally, byte for byte. A change to
# shifttally's harvest or to the entry list shows here until the files are rebuilt.
set -uo pipefail
bin=$1 bmrb=$2
source "$(dirname "$0")/lib.bash"
need_bmrb "$bmrb"
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/scripts/make-statistics.sh" "$bin" "$work" "$bmrb" >/dev/null || exit 1
fail=0
for file in backbone.txt backbone.helix backbone.strand backbone.coil \
            all.txt all.helix all.strand all.coil; do
  cmp -s "$work/$file" "$root/data/statistics/$file" ||
    { echo "data/statistics/$file differs from a fresh build: run make statistics"; fail=1; }
done
[ "$fail" = 0 ] && echo "the 8 shipped statistics files equal a fresh build"
exit "$fail"
