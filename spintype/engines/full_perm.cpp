#include "engines/full_perm.h"

#include <gsl/gsl_combination.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_permutation.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "terms/assignment_sum.h"
#include "engines/decomposition_cache.h"
#include "guarded.h"
#include "terms/likelihood_terms.h"
#include "kernels/lu_kernels.h"
#include "kernels/quadratic_form.h"
#include "kernels/row_matrix.h"

namespace {

const char* const tag_names[type_count] = {"H_tag", "C_tag", "N_tag"};

// The GSL objects of one type and its tags. GSL has no empty combination set or permutation,
// so a type without atoms enumerates one combination of 0 out of 1, and a type without shifts
// one permutation of size 1 whose element is never read.
struct TypeEnumeration {
  gsl_permutation* perm = nullptr;
  gsl_combination* comb = nullptr;
  std::vector<int> atoms;  // the chosen atoms (comb) as ints, increasing
  int* tag = nullptr;      // per atom of the type: 1 chosen (observed), 0 missing
  int no_atom_tag = 0;     // stands in for tag when the type has no atom (never read)
};

// Allocates type t's objects, its tags last; where names the engine in an allocation report.
void alloc_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t) {
  e.perm = gsl_permutation_alloc(static_cast<std::size_t>(std::max(block.n_obs, 1)));
  e.comb = gsl_combination_alloc(static_cast<std::size_t>(std::max(block.n_atoms, 1)),
                                 static_cast<std::size_t>(block.n_obs));
  e.atoms.assign(static_cast<std::size_t>(block.n_obs), 0);
  e.tag = block.n_atoms >= 1
              ? static_cast<int*>(guarded_alloc_at(where, block.n_atoms, sizeof(int), false,
                                                   tag_names[t]))
              : &e.no_atom_tag;
}

// Releases what alloc_type allocated, in the same order; where names the engine.
void free_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t) {
  gsl_permutation_free(e.perm);
  gsl_combination_free(e.comb);
  if (block.n_atoms >= 1) guarded_release_ptr_at(where, e.tag, tag_names[t]);
}

// Marks the current combination's atoms as observed (1) and the rest as missing (0), keeps a
// copy of the chosen atoms and returns the occupancy weight of the type.
double take_combination(TypeEnumeration& e, const TypeBlock& block, const ResidueStats& r) {
  std::fill(e.tag, e.tag + block.n_atoms, 0);
  const std::size_t* chosen = gsl_combination_data(e.comb);
  for (int i = 0; i < block.n_obs; ++i) {
    e.atoms[i] = static_cast<int>(chosen[i]);
    e.tag[e.atoms[i]] = 1;
  }
  return occupancy_weight(r, block, e.tag, 0);
}

// n!/(n-m)!, the assignments of m shifts to n atoms.
double falling_factorial(int n, int m) {
  double count = 1.0;
  for (int k = 0; k < m; ++k) count *= n - k;
  return count;
}

// Every atom may hold every shift: the factors of one type of a full-permutation sum.
void full_weights(AssignmentWeights& w, const ResidueStats& r, const TypeBlock& block) {
  TypeDensities t;
  tabulate_densities(t, r, block);
  reset_weights(w, block.n_obs, block.n_atoms);
  w.held = t.held;
  for (int j = 0; j < block.n_atoms; ++j) w.free_factor[j] = r.miss[block.offset + j];
}

bool dp_possible(const TypeBlock b[type_count]) {
  for (int t = 0; t < type_count; ++t)
    if (b[t].n_obs > max_dp_shifts) return false;
  return true;
}

// The independent likelihood as the product over the types of their assignment sums: the
// weights and densities of different types multiply, so the triple sum factorises.
double full_perm_indep_dp(const ResidueStats& r, const TypeBlock b[type_count]) {
  AssignmentWeights w;
  double product = 1.0;
  for (int t = 0; t < type_count; ++t) {
    full_weights(w, r, b[t]);
    product *= assignment_sum(w);
  }
  return product;
}

// The reference enumeration: combinations times permutations, H outermost, N innermost.
double full_perm_indep_enumerated(const SpinSystem& s, const ResidueStats& r) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeEnumeration e[type_count];
  TypeDensities dens[type_count];
  for (int t = 0; t < type_count; ++t) {
    tabulate_densities(dens[t], r, b[t]);
    alloc_type(DIAG_HERE, e[t], b[t], t);
  }
  const std::size_t* orders[type_count];  // the permutations' elements, read in place
  for (int t = 0; t < type_count; ++t) orders[t] = gsl_permutation_data(e[t].perm);
  auto density = [&](int t) {
    return assignment_density(dens[t], b[t], e[t].atoms.data(), orders[t]);
  };
  double sum = 0.0;
  gsl_combination_init_first(e[type_H].comb);
  do {
    const double w_h = take_combination(e[type_H], b[type_H], r);
    gsl_combination_init_first(e[type_C].comb);
    do {
      const double w_c = take_combination(e[type_C], b[type_C], r);
      gsl_combination_init_first(e[type_N].comb);
      do {
        const double w_n = take_combination(e[type_N], b[type_N], r);
        gsl_permutation_init(e[type_H].perm);
        do {
          const double d_h = density(type_H);
          gsl_permutation_init(e[type_C].perm);
          do {
            const double d_c = density(type_C);
            gsl_permutation_init(e[type_N].perm);
            do {
              const double d_n = density(type_N);
              sum += w_h * w_c * w_n * (d_h * d_c * d_n);
            } while (gsl_permutation_next(e[type_N].perm) == GSL_SUCCESS);
          } while (gsl_permutation_next(e[type_C].perm) == GSL_SUCCESS);
        } while (gsl_permutation_next(e[type_H].perm) == GSL_SUCCESS);
      } while (gsl_combination_next(e[type_N].comb) == GSL_SUCCESS);
    } while (gsl_combination_next(e[type_C].comb) == GSL_SUCCESS);
  } while (gsl_combination_next(e[type_H].comb) == GSL_SUCCESS);

  for (int t = 0; t < type_count; ++t) free_type(DIAG_HERE, e[t], b[t], t);
  return sum;
}

}  // namespace

double full_perm_terms(const SpinSystem& s, const ResidueStats& r) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  double terms = 1.0;
  for (int t = 0; t < type_count; ++t) terms *= falling_factorial(b[t].n_atoms, b[t].n_obs);
  return terms;
}

double full_perm_indep_proba(const SpinSystem& s, const ResidueStats& r, SumMethod method) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  const bool over_budget = full_perm_terms(s, r) > enumeration_term_budget;
  const bool by_dp = method == SumMethod::dynamic_programming ||
                     (method == SumMethod::by_budget && over_budget);
  if (by_dp && dp_possible(b)) return full_perm_indep_dp(r, b);
  return full_perm_indep_enumerated(s, r);
}

SumCost full_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  SumCost cost;
  const double terms = full_perm_terms(s, r);
  if (dependent || terms <= enumeration_term_budget || !dp_possible(b)) {
    cost.terms = terms;
  } else {
    for (int t = 0; t < type_count; ++t)
      cost.dp_steps += assignment_sum_steps(b[t].n_obs, b[t].n_atoms);
  }
  return cost;
}

double full_perm_dep_proba(const SpinSystem& s, const ResidueStats& r, DecompositionCache* cache) {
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
  int first_row[type_count + 1];
  type_first_rows(b, first_row);

  TypeEnumeration e[type_count];
  for (int t = 0; t < type_count; ++t) alloc_type(DIAG_HERE, e[t], b[t], t);
  // Row r of type t stands for the r-th chosen atom of the type (increasing) and receives the
  // shift the permutation sends there; covariance rows are filled in the loop of their type.
  auto choose_rows = [&](int t) {
    const double w = take_combination(e[t], b[t], r);
    for (int i = 0; i < b[t].n_obs; ++i) row_atom[first_row[t] + i] = b[t].offset + e[t].atoms[i];
    fill_covariance_rows(cov, means, r, row_atom.data(), first_row[t], first_row[t + 1]);
    return w;
  };
  // The form's row sums run over the columns in increasing order (quadratic_form.h), and an
  // ordering of a type changes only that type's rows of the deviation vector, and only from
  // the first position where it differs from the previous ordering (lexicographic order
  // mostly changes the last few). So the row sums after every column are kept, and each
  // ordering continues them from its first changed column.
  const std::size_t width = static_cast<std::size_t>(std::max(d, 1));
  std::vector<double> diff(width);                                  // values - means, ppm
  std::vector<double> sums_after(static_cast<std::size_t>(d + 1) * width);  // row k: columns < k
  std::vector<std::size_t> shown[type_count];  // each type's ordering in the row sums
  int current[type_count] = {0, 0, 0};  // leading positions of shown[t] still in the sums
  for (int t = 0; t < type_count; ++t) shown[t].resize(static_cast<std::size_t>(b[t].n_obs));
  const std::size_t* orders[type_count];  // the permutations' elements, read in place
  for (int t = 0; t < type_count; ++t) orders[t] = gsl_permutation_data(e[t].perm);
  // The inverse of the current choice, transposed: inv_cov, or a choice held in the cache.
  const double* const* inverse_t = inv_cov;
  std::vector<double*> cached_rows(width);
  std::size_t choice = 0;  // choices decomposed so far, in enumeration order
  // Half the log-determinant of the current choice, its inverse left at inverse_t.
  auto decompose_choice = [&]() {
    const std::size_t k = choice++;
    if (cache == nullptr ||
        (k >= decompositions_held(*cache) && !decomposition_cache_has_room(*cache))) {
      inverse_t = inv_cov;
      return 0.5 * lu_log_determinant_and_inverse_transposed(cov, ws, inv_cov);
    }
    // The first spin system of the group to reach this choice decomposes it into the cache.
    const bool first_visit = k == decompositions_held(*cache);
    if (first_visit) add_decomposition(*cache);
    for (int j = 0; j < d; ++j) cached_rows[j] = decomposition_row(*cache, k, j);
    inverse_t = cached_rows.data();
    if (first_visit)
      cache->half_log_det[k] =
          0.5 * lu_log_determinant_and_inverse_transposed(cov, ws, cached_rows.data());
    return cache->half_log_det[k];
  };
  auto place_values = [&](int t) {
    const std::size_t* order = orders[t];
    int changed = 0;
    while (changed < current[t] && order[changed] == shown[t][changed]) ++changed;
    if (changed == b[t].n_obs) return;
    for (int i = changed; i < b[t].n_obs; ++i) {
      const int row = first_row[t] + i;
      shown[t][i] = order[i];
      values[row] = b[t].x[order[i]];
      diff[row] = values[row] - means[row];
    }
    form_row_sums_kept(inverse_t, d, diff.data(), first_row[t] + changed, first_row[t + 1],
                       sums_after.data(), static_cast<int>(width));
    current[t] = b[t].n_obs;
    for (int u = t + 1; u < type_count; ++u) current[u] = 0;
  };

  double sum = 0.0;
  gsl_combination_init_first(e[type_H].comb);
  do {
    const double w_h = choose_rows(type_H);
    gsl_combination_init_first(e[type_C].comb);
    do {
      const double w_c = choose_rows(type_C);
      gsl_combination_init_first(e[type_N].comb);
      do {
        const double w_n = choose_rows(type_N);
        // An atom without spread or without a class variance makes every ordering of this
        // choice add a term of 0.0; its zero covariance row makes the sub-matrix singular.
        if (any_atom_without_spread(r, row_atom.data(), d)) continue;
        // The inverse is held transposed: the form reads it by columns.
        const double h = decompose_choice();
        current[type_H] = current[type_C] = current[type_N] = 0;  // a new inverse
        gsl_permutation_init(e[type_H].perm);
        do {
          place_values(type_H);
          gsl_permutation_init(e[type_C].perm);
          do {
            place_values(type_C);
            gsl_permutation_init(e[type_N].perm);
            do {
              place_values(type_N);
              const double q = form_from_row_sums(sums_after.data() + d * width, diff.data(), d);
              sum += w_h * w_c * w_n * mvn_term(q, h, c);
            } while (gsl_permutation_next(e[type_N].perm) == GSL_SUCCESS);
          } while (gsl_permutation_next(e[type_C].perm) == GSL_SUCCESS);
        } while (gsl_permutation_next(e[type_H].perm) == GSL_SUCCESS);
      } while (gsl_combination_next(e[type_N].comb) == GSL_SUCCESS);
    } while (gsl_combination_next(e[type_C].comb) == GSL_SUCCESS);
  } while (gsl_combination_next(e[type_H].comb) == GSL_SUCCESS);

  for (int t = 0; t < type_count; ++t) free_type(DIAG_HERE, e[t], b[t], t);
  release_lu_workspace(ws);
  GUARDED_RELEASE(values, "values");
  GUARDED_RELEASE(means, "means");
  GUARDED_RELEASE_ROW_MATRIX(cov, "(cov)", "(cov)[0]");
  GUARDED_RELEASE_ROW_MATRIX(inv_cov, "(inv_cov)", "(inv_cov)[0]");
  return sum;
}
