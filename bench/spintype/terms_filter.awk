# Keeps the spin-system records of a stream whose full-permutation sum has at most `limit`
# terms over all classes (the product over H, C, N of n!/(n-m)! per class, classes with too
# few atoms of a type left out, as spintype skips them). Usage:
#   awk -v limit=1e6 -f terms_filter.awk atoms.in stream.xml
# Prints the kept records; on standard error, the counts and the kept terms.
function falling(n, m,    k, f) { f = 1; for (k = 0; k < m; k++) f *= n - k; return f }
FNR == NR {
  if ($0 ~ /^#/ || NF < 3) next
  if (!($1 in seen)) { seen[$1] = 1; order[++classes] = $1 }
  atoms[$1, $3]++
  next
}
/^<res / { inside = 1; rec = $0 "\n"; m["H"] = m["C"] = m["N"] = 0; next }
inside && /^  <cs / {
  match($0, /type="."/); t = substr($0, RSTART + 6, 1)
  match($0, /n="[0-9]+"/); m[t] = substr($0, RSTART + 3, RLENGTH - 4) + 0
}
inside { rec = rec $0 "\n" }
inside && /^<\/res>/ {
  inside = 0; total = 0
  for (c = 1; c <= classes; c++) {
    r = order[c]
    if (m["H"] > atoms[r, "H"] || m["C"] > atoms[r, "C"] || m["N"] > atoms[r, "N"]) continue
    total += falling(atoms[r, "H"], m["H"]) * falling(atoms[r, "C"], m["C"]) * falling(atoms[r, "N"], m["N"])
  }
  all++
  if (total <= limit) { printf "%s", rec; kept++; kept_terms += total }
}
END { printf "%d of %d spin systems kept, %.4g terms\n", kept, all, kept_terms > "/dev/stderr" }
