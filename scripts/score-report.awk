# Scores a spintype report of blind spin systems against spinlister's truth file.
# Usage: awk -f score-report.awk truth.tsv report.txt
# Prints: spin systems, top-1 hits, top-3 hits (a hit: the true residue is among the first k
# classes of the record's line; classes below 0.01 are not listed and cannot be hits).
BEGIN {
  split("ALA ARG ASP ASN CYS GLU GLN GLY HIS ILE LEU LYS MET PHE PRO SER THR TRP TYR VAL", codes, " ")
  split("A R D N C E Q G H I L K M F P S T W Y V", letters, " ")
  for (i = 1; i <= 20; i++) letter_of[codes[i]] = letters[i]
}
FNR == NR { if ($1 !~ /^#/) truth[$1] = letter_of[$3]; next }
/^ *[0-9]+:/ {
  record = $1; sub(/:$/, "", record)
  if (!(record in truth)) next
  total++
  for (k = 0; k < 3 && 2 + 2 * k <= NF; k++) {
    if ($(2 + 2 * k) == truth[record]) { if (k == 0) top1++; top3++; break }
  }
}
END { printf "%d %d %d\n", total, top1, top3 }
