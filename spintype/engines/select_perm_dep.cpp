// The selected dependent engine: the plausible assignments of select_records.h, enumerated H
// outermost and N innermost, each a multivariate normal term of its own sub-matrix. The terms
// go either to a batch that evaluates them as they come (mvn_batch.h), or to a chunk that
// evaluates the terms of many spin systems tuple by tuple (term_chunk.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engines/key_table.h"
#include "engines/mvn_batch.h"
#include "engines/select_perm.h"
#include "engines/term_chunk.h"
#include "guarded.h"
#include "terms/likelihood_terms.h"
#include "terms/select_records.h"

namespace {

void add_term(MvnBatch& batch, const int* row_atom, std::uint64_t, double w) {
  add_mvn_term(batch, row_atom, w);
}
void add_term(TermChunk& chunk, const int* row_atom, std::uint64_t hash, double w) {
  add_chunk_term(chunk, row_atom, hash, w);
}

// The rows of a spin system's type blocks b: type t's shifts in stream order from first_row[t],
// and the shifts in that order written to values.
void shift_rows(const TypeBlock b[type_count], int first_row[type_count + 1], double* values) {
  type_first_rows(b, first_row);
  for (int t = 0; t < type_count; ++t)
    for (int i = 0; i < b[t].n_obs; ++i) values[first_row[t] + i] = b[t].x[i];
}

// Hands every plausible assignment of the prepared records to sink, H outermost and N
// innermost: the class atom of each row and W(H) W(C) W(N), multiplied in that order.
template <class Sink>
void enumerate_terms(const ResidueStats& r, const TypeBlock b[type_count],
                     const int first_row[type_count + 1], TypeRecords& records, Sink& sink) {
  const int d = first_row[type_count];
  std::vector<int> row_atom(static_cast<std::size_t>(std::max(d, 1)));  // class atom of each row
  AssignmentEnum* e = records.e;
  // Rows of type t are assigned at the level of t, after each step of its enumeration.
  auto place_rows = [&](int t) {
    assigned_rows(e[t], b[t], first_row[t], row_atom.data());
    return occupancy_weight(r, b[t], e[t].tag, -1);
  };
  // The tuple's hash, continued type by type (key_table.h).
  auto hash_rows = [&](std::uint64_t h, int t) {
    return key_hash_continue(h, row_atom.data() + first_row[t], b[t].n_obs);
  };
  // Atoms without spread are never candidates (their density is 0); an atom without a class
  // variance can be, and its zero row makes every sub-matrix holding it singular: such an
  // assignment adds no term. Checked at the level of each type, for all assignments below it.
  auto unusable = [&](int t) {
    return any_atom_without_spread(r, row_atom.data() + first_row[t], b[t].n_obs);
  };
  do {  // H stands on its first assignment
    const double w_h = place_rows(type_H);
    if (unusable(type_H)) continue;
    const std::uint64_t hash_h = hash_rows(key_hash_start, type_H);
    select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
    do {
      const double w_c = place_rows(type_C);
      if (unusable(type_C)) continue;
      const std::uint64_t hash_c = hash_rows(hash_h, type_C);
      select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
      do {
        const double w_n = place_rows(type_N);
        if (unusable(type_N)) continue;
        add_term(sink, row_atom.data(), hash_rows(hash_c, type_N), w_h * w_c * w_n);
      } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
    } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
  } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
}

}  // namespace

double select_perm_dep_proba(const SpinSystem& s, const ResidueStats& r) {
  if (r.cov_missing) return 0.0;
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  const int d = s.tot_num;
  double* values = GUARDED_ALLOC(double, d, "values");
  int first_row[type_count + 1];
  shift_rows(b, first_row, values);
  MvnBatch batch;
  open_mvn_batch(batch, d, first_row, values, r);
  TypeRecords records;
  if (prepare_records(records, b, r) && every_type_assignable(records, b)) {
    enumerate_terms(r, b, first_row, records, batch);
    flush_mvn_batch(batch);
  }
  const double sum = batch.sum;
  release_records(records);
  close_mvn_batch(batch);
  GUARDED_RELEASE(values, "values");
  return sum;
}

bool select_perm_dep_collect(const SpinSystem& s, const ResidueStats& r, TermChunk& chunk) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  std::vector<double> values(static_cast<std::size_t>(std::max(s.tot_num, 1)));
  int first_row[type_count + 1];
  shift_rows(b, first_row, values.data());
  TypeRecords records;
  bool fits = true;
  if (!r.cov_missing && prepare_records(records, b, r) && every_type_assignable(records, b)) {
    // The product of the candidate counts is free; the exact count takes a dynamic programming.
    fits = term_chunk_fits(chunk, candidate_product(records, b)) ||
           term_chunk_fits(chunk, admissible_terms(records, b, r));
    if (fits) {
      begin_chunk_spin(chunk, values.data());
      enumerate_terms(r, b, first_row, records, chunk);
      end_chunk_spin(chunk);
    }
  } else {
    begin_chunk_spin(chunk, values.data());  // no term: the likelihood is 0
    end_chunk_spin(chunk);
  }
  release_records(records);
  return fits;
}
