# Checks what a scientist expects of a statistics file, whatever its numbers: every residue
# instance either has a shift of an atom or misses it, means lie between minimum and maximum,
# covariance matrices are square, symmetric, with a non-negative diagonal, and correlation
# coefficients off the diagonal lie within [-1, 1]. Prints a summary, then each violation.
function bad(msg) { print msg; failed = 1 }
NR <= 3 { next }
/^<cov / {
  section = "cov"; match($0, /res="[A-Z]+"/); res = substr($0, RSTART + 5, 3)
  match($0, /num="[0-9]+"/); num[res] = substr($0, RSTART + 5, RLENGTH - 6) + 0
  match($0, /dim="[0-9]+"/); dim = substr($0, RSTART + 5, RLENGTH - 6) + 0
  if (dim != nrows[res]) bad("dim of " res " is not its row count")
  blocks++; line = 0; next
}
/^<cor_coef / { section = "cor"; line = -1; n = 0; next }
/^<\/cov>/ {
  for (i = 1; i <= dim; i++) {
    if (m[i, i] < 0) bad("negative variance in " res)
    for (j = 1; j <= dim; j++) if (m[i, j] != m[j, i]) bad("asymmetric covariance in " res)
  }
  section = ""; next
}
/^<\/cor_coef>/ { section = ""; next }
section == "cov" { line++; if (NF != dim) bad("short matrix line in " res); for (j = 1; j <= NF; j++) m[line, j] = $j; next }
section == "cor" {
  line++; if (line == 0) next
  for (j = 2; j <= NF; j++) if (j - 1 != line && ($j > 1 || $j < -1)) bad("coefficient out of range: " $j)
  next
}
NF == 10 {
  rows++; nrows[$1]++; total[$1] = $4 + $9
  if ($4 > 0 && ($5 > $7 + 0.001 || $7 > $6 + 0.001)) bad("mean outside min..max: " $0)
  if ($8 < 0) bad("negative deviation: " $0)
  if (seen[$1] && total[$1] != first[$1]) bad("instances differ within " $1)
  if (!seen[$1]) { seen[$1] = 1; first[$1] = total[$1] }
}
END {
  for (r in seen) if (first[r] != num[r] + 0) bad("count + missing of " r " is not its instances")
  print "table rows: " rows; print "covariance blocks: " blocks
  if (!failed) print "invariants hold"
}
