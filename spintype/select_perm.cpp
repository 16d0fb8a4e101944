#include "select_perm.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "assignment_dp.h"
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

// Shifts of one type left with two or more candidates. After pruning, the atom of a shift
// with a single candidate is in no other shift's list, so only these shifts have a choice.
int open_shifts(const AssignmentEnum& e, const TypeBlock& b) {
  int open = 0;
  for (int i = 0; i < b.n_obs; ++i) open += e.max_val[i] >= 2;
  return open;
}

// The factors of one type over its candidate lists, for assignment_sum: the rows are the open
// shifts, an atom claimed by a single-candidate shift always holds it (its factor is that of
// holding it), and an unclaimed atom is free or holds one open shift it is a candidate of.
// When counting, every factor is 1, so the sum is the number of plausible assignments.
void select_weights(AssignmentWeights& w, const AssignmentEnum& e, const TypeBlock& b,
                    const ResidueStats& r, bool counting) {
  reset_weights(w, open_shifts(e, b), b.n_atoms);
  TypeDensities dens;
  if (!counting) tabulate_densities(dens, r, b);
  auto held_factor = [&](int i, int j) {
    return dens.held[static_cast<std::size_t>(i) * b.n_atoms + j];
  };
  if (!counting)
    for (int j = 0; j < b.n_atoms; ++j) w.free_factor[j] = r.miss[b.offset + j];
  int row = 0;
  for (int i = 0; i < b.n_obs; ++i) {
    if (e.max_val[i] == 1) {
      const int j = e.val[i][0];
      if (!counting) w.free_factor[j] = held_factor(i, j);
      continue;
    }
    for (int p = 0; p < e.max_val[i]; ++p) {
      const int j = e.val[i][p];
      w.held[static_cast<std::size_t>(row) * b.n_atoms + j] = counting ? 1.0 : held_factor(i, j);
    }
    ++row;
  }
}

bool dp_possible(const TypeRecords& records, const TypeBlock b[type_count]) {
  for (int t = 0; t < type_count; ++t)
    if (open_shifts(records.e[t], b[t]) > max_dp_shifts) return false;
  return true;
}

// Plausible assignments of prepared records: per type, the count by dynamic programming, or
// the product of the candidate counts where that is out of reach.
double admissible_terms(const TypeRecords& records, const TypeBlock b[type_count],
                        const ResidueStats& r) {
  AssignmentWeights w;
  double terms = 1.0;
  for (int t = 0; t < type_count; ++t) {
    const AssignmentEnum& e = records.e[t];
    if (open_shifts(e, b[t]) > max_dp_shifts) {
      for (int i = 0; i < b[t].n_obs; ++i) terms *= e.max_val[i];
      continue;
    }
    select_weights(w, e, b[t], r, true);
    terms *= assignment_sum(w);
  }
  return terms;
}

// Whether the enumeration stays within the budget: the product of the candidate counts bounds
// the number of assignments and is free; only above the budget are they counted.
bool within_budget(const TypeRecords& records, const TypeBlock b[type_count],
                   const ResidueStats& r) {
  double bound = 1.0;
  for (int t = 0; t < type_count; ++t)
    for (int i = 0; i < b[t].n_obs; ++i) bound *= records.e[t].max_val[i];
  return bound <= enumeration_term_budget ||
         admissible_terms(records, b, r) <= enumeration_term_budget;
}

double select_perm_indep_dp(const TypeRecords& records, const TypeBlock b[type_count],
                            const ResidueStats& r) {
  AssignmentWeights w;
  double product = 1.0;
  for (int t = 0; t < type_count; ++t) {
    select_weights(w, records.e[t], b[t], r, false);
    product *= assignment_sum(w);
  }
  return product;
}

}  // namespace

SumCost select_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeRecords records;
  SumCost cost;
  if (prepare_records(records, b, r)) {
    const double terms = admissible_terms(records, b, r);
    if (dependent || terms <= enumeration_term_budget || !dp_possible(records, b)) {
      cost.terms = terms;
    } else {
      for (int t = 0; t < type_count; ++t)
        cost.dp_steps += assignment_sum_steps(open_shifts(records.e[t], b[t]), b[t].n_atoms);
    }
  }
  release_records(records);
  return cost;
}

double select_perm_terms(const SpinSystem& s, const ResidueStats& r) {
  return select_perm_cost(s, r, true).terms;  // the dependent engine enumerates them all
}

double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r, SumMethod method) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeRecords records;
  double sum = 0.0;
  AssignmentEnum* e = records.e;
  const bool prepared = prepare_records(records, b, r);
  const bool by_dp = prepared && dp_possible(records, b) &&
                     (method == SumMethod::dynamic_programming ||
                      (method == SumMethod::by_budget && !within_budget(records, b, r)));
  if (by_dp) {
    sum = select_perm_indep_dp(records, b, r);
  } else if (prepared && every_type_assignable(records, b)) {
    TypeDensities dens[type_count];
    for (int t = 0; t < type_count; ++t) tabulate_densities(dens[t], r, b[t]);
    do {  // H stands on its first assignment
      const double f_h = held_atoms_factor(dens[type_H], r, b[type_H], e[type_H].tag);
      select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
      do {
        const double f_c = held_atoms_factor(dens[type_C], r, b[type_C], e[type_C].tag);
        select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
        do {
          const double f_n = held_atoms_factor(dens[type_N], r, b[type_N], e[type_N].tag);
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
  LuWorkspace ws;
  alloc_lu_workspace(ws, d);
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
          // Atoms without spread are never candidates (their density is 0); an atom without
          // a class variance can be, and its zero row makes the sub-matrix singular.
          if (any_atom_without_spread(r, row_atom.data(), d)) continue;
          const double h = 0.5 * lu_log_determinant_and_inverse(cov, ws, inv_cov);
          const double q = mahalanobis_in(values, means, inv_cov, ws);
          sum += w_h * w_c * w_n * mvn_term(q, h, c);
        } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
      } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
    } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
  }
  release_records(records);
  release_lu_workspace(ws);
  GUARDED_RELEASE(values, "values");
  GUARDED_RELEASE(means, "means");
  GUARDED_RELEASE_ROW_MATRIX(cov, "(cov)", "(cov)[0]");
  GUARDED_RELEASE_ROW_MATRIX(inv_cov, "(inv_cov)", "(inv_cov)[0]");
  return sum;
}
