#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build (tests/fuzz) for the given number of seconds,
# each seeded at run time from the shared parser edge cases and NEF files (../shared/bmrb/edge,
# ../shared/nef, when present) and the project's own example and test inputs, linked into
# BUILD_DIR/fuzz/seeds. Inputs the
# fuzzer finds worth keeping go to BUILD_DIR/fuzz/corpus/<harness>, so a later run goes on from
# them; an input that crashes, leaks, trips a sanitizer or hangs is kept in
# BUILD_DIR/fuzz/artifacts/.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS_PER_HARNESS. Exit status 1 when a harness failed.
set -uo pipefail

build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
edge="$root/../shared/bmrb/edge"
nef="$root/../shared/nef"
fuzz="$build/fuzz"

# seed HARNESS FILE...: links the files into the harness's seed folder.
seed() {
  local dir="$fuzz/seeds/$1"
  shift
  mkdir -p "$dir"
  local f
  for f in "$@"; do
    [ -f "$f" ] && ln -sf "$f" "$dir/$(echo "${f#"$root"/}" | tr '/' '_')"
  done
}

rm -rf "$fuzz/seeds"
shopt -s nullglob globstar
entries=("$root"/examples/entries/*.str "$root"/tests/e2e/**/in/**/*.str)
[ -d "$edge" ] && entries+=("$edge"/*) || echo "fuzz: $edge is absent; entry seeds from the examples only"
nef_files=("$root"/tests/e2e/**/in/**/*.nef)
[ -d "$nef" ] && nef_files+=("$nef"/*.nef) || echo "fuzz: $nef is absent; NEF seeds from the tests only"
for harness in star_syntax nmrstar21 nmrstar3 harvest; do
  seed "$harness" "${entries[@]}"
done
seed spinlister_entry "${entries[@]}" "${nef_files[@]}"
seed nef "${nef_files[@]}"
seed nef_spectra "${nef_files[@]}"
seed sparky_list "$root"/tests/e2e/**/*.list "$root"/tests/e2e/**/seq.txt "$root"/tests/fuzz/seeds/sparky/*
seed spinassign_input "${nef_files[@]}"
seed spingroup_input "${nef_files[@]}"
seed atom_list "$root"/examples/*.in "$root"/tests/e2e/**/in/*.in
seed stats_reader "$root"/tests/e2e/**/in/*.out "$root"/tests/e2e/shifttally/**/files/*.out
seed spin_stream "$root"/tests/e2e/spintype/*/stdin
shopt -u nullglob globstar

passed=0
failed=0
for binary in "$fuzz"/*_fuzz; do
  harness=$(basename "$binary" _fuzz)
  mkdir -p "$fuzz/corpus/$harness" "$fuzz/artifacts"
  # Standard output and error of the readers are closed (their warnings would flood the log);
  # the fuzzer's own report, and a sanitizer's, still reach standard error.
  if "$binary" "$fuzz/corpus/$harness" "$fuzz/seeds/$harness" -max_total_time="$seconds" \
      -timeout=20 -rss_limit_mb=2048 -close_fd_mask=3 \
      -artifact_prefix="$fuzz/artifacts/$harness-" >"$fuzz/$harness.log" 2>&1; then
    echo "fuzz: $harness ($(grep -o 'Done [0-9]* runs' "$fuzz/$harness.log" | tail -1)) passed"
    passed=$((passed + 1))
  else
    echo "fuzz: $harness FAILED; its log is $fuzz/$harness.log:"
    tail -n 40 "$fuzz/$harness.log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
