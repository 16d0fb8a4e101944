#include "select_perm.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "assignment_enum.h"
#include "guarded.h"
#include "likelihood_terms.h"
#include "lu_kernels.h"
#include "row_matrix.h"

namespace {

// The three enumeration records of one engine call, released on every way out.
struct TypeRecords {
  AssignmentEnum e[type_count];
  int prepared = 0;  // records allocated so far
};

// Allocates and selects the candidates of every type in turn. Returns false as soon as a type
// admits no plausible assignment (the likelihood is then 0).
bool prepare_records(TypeRecords& records, const TypeBlock b[type_count], const ResidueStats& r) {
  for (int t = 0; t < type_count; ++t) {
    if (b[t].n_obs >= 1 && b[t].n_atoms == 0) return false;
    alloc_enum_data(records.e[t], std::max(b[t].n_obs, 1), std::max(b[t].n_atoms, 1));
    ++records.prepared;
    if (init_enum_data(records.e[t], r.mean, r.std_dev, b[t].n_atoms, b[t].offset, b[t].n_obs,
                       b[t].x) != 0)
      return false;
  }
  return true;
}

// Whether every type has a first plausible assignment. The types are enumerated
// independently, so a type that has one whenever it is restarted has one now, and a type that
// has none makes the likelihood 0 before any term is added.
bool every_type_assignable(TypeRecords& records, const TypeBlock b[type_count]) {
  for (int t = 0; t < type_count; ++t)
    if (select_enum_init_first(records.e[t], b[t].n_obs, b[t].n_atoms) != 0) return false;
  return true;
}

void release_records(TypeRecords& records) {
  for (int t = 0; t < records.prepared; ++t) free_enum_data(records.e[t]);
}

// Class atom of each row of type t: row first_row + i is shift i, on the atom it holds now.
void assigned_rows(const AssignmentEnum& e, const TypeBlock& b, int first_row, int* row_atom) {
  for (int i = 0; i < b.n_obs; ++i) row_atom[first_row + i] = b.offset + e.val[i][e.pos[i]];
}

}  // namespace

double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeRecords records;
  double sum = 0.0;
  AssignmentEnum* e = records.e;
  if (prepare_records(records, b, r) && every_type_assignable(records, b)) {
    do {  // H stands on its first assignment
      const double f_h = held_atoms_factor(r, b[type_H], e[type_H].tag);
      select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
      do {
        const double f_c = held_atoms_factor(r, b[type_C], e[type_C].tag);
        select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
        do {
          const double f_n = held_atoms_factor(r, b[type_N], e[type_N].tag);
          sum += f_h * f_c * f_n;
        } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
      } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
    } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
  }
  release_records(records);
  return sum;
}

double select_perm_dep_proba(const SpinSystem& s, const ResidueStats& r) {
  if (r.cov_missing) return 0.0;
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  const int d = s.tot_num;
  double* values = GUARDED_ALLOC(double, d, "values");
  double* means = GUARDED_ALLOC(double, d, "means");
  double** cov = GUARDED_ROW_MATRIX(d, "(cov)", "(cov)[0]");
  double** inv_cov = GUARDED_ROW_MATRIX(d, "(inv_cov)", "(inv_cov)[0]");
  const double c = mvn_constant(d);
  std::vector<int> row_atom(static_cast<std::size_t>(std::max(d, 1)));  // class atom of each row
  const int first_row[type_count + 1] = {0, b[type_H].n_obs, b[type_H].n_obs + b[type_C].n_obs, d};
  for (int t = 0; t < type_count; ++t)
    for (int i = 0; i < b[t].n_obs; ++i) values[first_row[t] + i] = b[t].x[i];

  TypeRecords records;
  AssignmentEnum* e = records.e;
  double sum = 0.0;
  // Rows of type t are filled at the level of t, after each step of its enumeration.
  auto place_rows = [&](int t) {
    assigned_rows(e[t], b[t], first_row[t], row_atom.data());
    fill_covariance_rows(cov, means, r, row_atom.data(), first_row[t], first_row[t + 1]);
    return occupancy_weight(r, b[t], e[t].tag, -1);
  };
  if (prepare_records(records, b, r) && every_type_assignable(records, b)) {
    do {  // H stands on its first assignment
      const double w_h = place_rows(type_H);
      select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
      do {
        const double w_c = place_rows(type_C);
        select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
        do {
          const double w_n = place_rows(type_N);
          const double h = 0.5 * lu_matrix_log_determinant(cov, d);
          lu_decomposition_mat_inv(cov, d, inv_cov);
          const double q = mahalanobis(values, means, inv_cov, d);
          sum += w_h * w_c * w_n * mvn_term(q, h, c);
        } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
      } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
    } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
  }
  release_records(records);
  GUARDED_RELEASE(values, "values");
  GUARDED_RELEASE(means, "means");
  GUARDED_RELEASE_ROW_MATRIX(cov, "(cov)", "(cov)[0]");
  GUARDED_RELEASE_ROW_MATRIX(inv_cov, "(inv_cov)", "(inv_cov)[0]");
  return sum;
}
