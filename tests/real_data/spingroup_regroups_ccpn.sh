#!/usr/bin/env bash
# A real CcpNmr project (../shared/nef/ccpn_sec5part3.nef: HSQC, HNCA, HN(CO)CA, HNCACB and
# CBCA(CO)NH lists whose peaks carry the user's own spin systems) regrouped by spingroup, which
# ignores the labels: most of the user's spin systems must come back whole (every peak the user
# gave one spin system in one of ours, with no peak of another user spin system in it).
set -uo pipefail
bin=$1 bmrb=$2
nef=$(dirname "$bmrb")/nef/ccpn_sec5part3.nef
[ -e "$nef" ] || { echo "SKIP: the shared NEF files are absent ($nef)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/spingroup" -o "$work/out.nef" "$nef" >"$work/table.tsv" 2>"$work/errors.txt" || {
  cat "$work/errors.txt"
  exit 1
}
# Each spectrum's peaks: frame, peak_id and the spin system of dimension 1 (1H in this file and
# so in the output), without the "-1" of an i-1 atom; "." when unassigned.
labels() {
  awk '
    /^ *save_nef_nmr_spectrum/ { frame = $1; tags = 0; inpeaks = 0; next }
    /^ *save_ *$/ { frame = "" }
    frame != "" && /^ *_nef_peak\./ { split($1, t, "."); col[t[2]] = ++tags; inpeaks = 1; next }
    frame != "" && inpeaks && /^ *stop_/ { inpeaks = 0 }
    frame != "" && inpeaks && NF == tags {
      chain = $col["chain_code_1"]; code = $col["sequence_code_1"]
      gsub(/\047/, "", chain); sub(/-1$/, "", code)
      print frame, $col["peak_id"], (code == "." ? "." : chain ":" code)
    }' "$1"
}
labels "$nef" >"$work/user.txt"
labels "$work/out.nef" >"$work/ours.txt"
read -r total whole < <(awk '
  NR == FNR { user[$1 " " $2] = $3; next }
  { ours[$1 " " $2] = $3 }
  END {
    for (peak in user) if (user[peak] != ".") {
      key = user[peak]; spin = ours[peak]
      if (!(key in first)) { first[key] = spin; n++ }
      else if (first[key] != spin) broken[key] = 1
      if (spin == ".") broken[key] = 1
      if ((spin in owner) && owner[spin] != key) { broken[key] = 1; broken[owner[spin]] = 1 }
      owner[spin] = key
    }
    for (key in first) whole += !(key in broken)
    print n, whole
  }' "$work/user.txt" "$work/ours.txt")
echo "$whole of $total user spin systems regrouped whole"
[ "$total" -ge 100 ] && [ $((100 * whole)) -ge $((85 * total)) ]
