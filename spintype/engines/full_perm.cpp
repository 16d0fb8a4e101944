/*
 * Computes the independent full-permutation likelihood in one of two ways: a nested enumeration
 * over GSL combinations and permutations, or a per-type dynamic programme whose product holds the
 * same terms in another order. full_perm_indep_proba chooses between them by comparing the term
 * count against enumeration_term_budget and checking that each type fits max_dp_shifts.
 * full_perm_cost reports the matching work as terms or as DP steps.
 */
#include "engines/full_perm.h"

#include <gsl/gsl_combination.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_permutation.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engines/type_enumeration.h"
#include "guarded.h"
#include "terms/assignment_sum.h"
#include "terms/likelihood_terms.h"

namespace {

// n!/(n-m)!, the assignments of m shifts to n atoms.
double falling_factorial(int n, int m) {
  // For n = 5 atoms and m = 2 shifts, this gives 5 * 4 = 20; m = 0 gives 1.
  double count = 1.0;
  for (int k = 0; k < m; ++k) count *= n - k;
  return count;
}

// Every atom may hold every shift: the factors of one type of a full-permutation sum.
void full_weights(AssignmentWeights& w, const ResidueStats& r, const TypeBlock& block) {
  TypeDensities t;
  tabulate_densities(t, r, block);
  reset_weights(w, block.n_obs, block.n_atoms);
  // The tabulated densities become the weight of each shift on each atom. free_factor is the
  // atom's miss value from r, found at the block's offset, and is used for an atom left without a
  // shift.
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
  for (int t = 0; t < type_count; ++t) product *= full_perm_type_sum(r, b[t], w);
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
  // Each inner combination loop restarts from its first combination whenever an outer loop
  // advances. take_combination gives the chosen atoms' occupancy weight once per combination,
  // before the permutations reorder the shifts over those atoms.
  gsl_combination_init_first(e[type_H].comb);
  do {
    const double w_h = take_combination(e[type_H], b[type_H], r);
    gsl_combination_init_first(e[type_C].comb);
    do {
      const double w_c = take_combination(e[type_C], b[type_C], r);
      gsl_combination_init_first(e[type_N].comb);
      do {
        const double w_n = take_combination(e[type_N], b[type_N], r);
        // gsl_permutation_next returns GSL_SUCCESS until the last ordering, so each do-while
        // visits every ordering of the type exactly once.
        gsl_permutation_init(e[type_H].perm);
        do {
          const double d_h = density(type_H);
          gsl_permutation_init(e[type_C].perm);
          do {
            const double d_c = density(type_C);
            gsl_permutation_init(e[type_N].perm);
            do {
              const double d_n = density(type_N);
              // The densities are multiplied before the weights; this fixed order fixes the
              // rounding of every term.
              sum += w_h * w_c * w_n * (d_h * d_c * d_n);
            } while (gsl_permutation_next(e[type_N].perm) == GSL_SUCCESS);
          } while (gsl_permutation_next(e[type_C].perm) == GSL_SUCCESS);
        } while (gsl_permutation_next(e[type_H].perm) == GSL_SUCCESS);
      } while (gsl_combination_next(e[type_N].comb) == GSL_SUCCESS);
    } while (gsl_combination_next(e[type_C].comb) == GSL_SUCCESS);
  } while (gsl_combination_next(e[type_H].comb) == GSL_SUCCESS);

  // Each type's combination and permutation are freed with the same block and type they were
  // allocated with.
  for (int t = 0; t < type_count; ++t) free_type(DIAG_HERE, e[t], b[t], t);
  return sum;
}

}  // namespace

double full_perm_type_sum(const ResidueStats& r, const TypeBlock& block, AssignmentWeights& w) {
  full_weights(w, r, block);
  return assignment_sum(w);
}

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
  // over_budget only matters under SumMethod::by_budget.
  const bool over_budget = full_perm_terms(s, r) > enumeration_term_budget;
  const bool by_dp =
      method == SumMethod::dynamic_programming || (method == SumMethod::by_budget && over_budget);
  // Even a forced dynamic_programming falls back to enumeration when a type has more than
  // max_dp_shifts shifts.
  if (by_dp && dp_possible(b)) return full_perm_indep_dp(r, b);
  return full_perm_indep_enumerated(s, r);
}

SumCost full_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  SumCost cost;
  const double terms = full_perm_terms(s, r);
  // The dependent engine always enumerates, so its cost is counted in terms. Otherwise the cost is
  // the DP steps summed over the types, each n * m * 2^m: 2 shifts over 5 atoms give 5 * 2 * 4 =
  // 40.
  if (dependent || terms <= enumeration_term_budget || !dp_possible(b)) {
    cost.terms = terms;
  } else {
    for (int t = 0; t < type_count; ++t)
      cost.dp_steps += assignment_sum_steps(b[t].n_obs, b[t].n_atoms);
  }
  return cost;
}
