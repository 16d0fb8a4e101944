// The dependent (MVND) full-permutation engine: for every choice of atoms (combinations, H
// outermost) one decomposition of the covariance sub-matrix, then every ordering of the
// shifts over the chosen atoms (permutations), each a multivariate normal term.
#include <gsl/gsl_combination.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_permutation.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engines/decomposition_cache.h"
#include "engines/full_perm.h"
#include "engines/type_enumeration.h"
#include "guarded.h"
#include "kernels/lu_kernels.h"
#include "kernels/quadratic_form.h"
#include "kernels/row_matrix.h"
#include "terms/likelihood_terms.h"

namespace {

// The working state of one call, shared by the steps below. The form's row sums run over the
// columns in increasing order (quadratic_form.h), and an ordering of a type changes only that
// type's rows of the deviation vector, and only from the first position where it differs from
// the previous ordering (lexicographic order mostly changes the last few). So the row sums
// after every column are kept, and each ordering continues them from its first changed column.
struct FullDepWork {
  const ResidueStats* r = nullptr;      // the class
  DecompositionCache* cache = nullptr;  // decompositions shared by a group of spin systems
  TypeBlock b[type_count];              // shifts and atoms of each type
  int d = 0;                            // order of the sub-matrices: the spin system's shifts
  std::size_t width = 1;                // max(d, 1): stride of the row sums
  int first_row[type_count + 1] = {};   // first row of each type in values, means and cov
  double* values = nullptr;             // the shifts in row order, ppm
  double* means = nullptr;              // the chosen atoms' means in row order, ppm
  double** cov = nullptr;               // covariance sub-matrix of the chosen atoms, ppm^2
  double** inv_cov = nullptr;           // its inverse, transposed, when the cache holds none
  LuWorkspace ws;                       // scratch of the decomposition
  std::vector<int> row_atom;            // class atom of each row
  TypeEnumeration e[type_count];        // combinations and permutations of each type
  const std::size_t* orders[type_count] = {};  // the permutations' elements, read in place
  std::vector<double> diff;                    // values - means, ppm
  std::vector<double> sums_after;  // (d + 1) x width: row k holds the sums over columns < k
  std::vector<std::size_t> shown[type_count];  // each type's ordering in the row sums
  int current[type_count] = {0, 0, 0};         // leading positions of shown[t] still in the sums
  const double* const* inverse_t = nullptr;    // inverse of the current choice, transposed
  std::vector<double*> cached_rows;            // rows of a choice held in the cache
  std::size_t choice = 0;                      // choices decomposed so far, in enumeration order
  double c = 0.0;                              // the normal constant of order d
  double sum = 0.0;                            // the likelihood so far
};

// Sets up the buffers that are not guarded allocations, once the blocks, d and the guarded
// buffers are in place.
void prepare_work(FullDepWork& w) {
  w.width = static_cast<std::size_t>(std::max(w.d, 1));
  w.c = mvn_constant(w.d);
  w.row_atom.assign(w.width, 0);
  type_first_rows(w.b, w.first_row);
  w.diff.assign(w.width, 0.0);
  w.sums_after.assign(static_cast<std::size_t>(w.d + 1) * w.width, 0.0);
  for (int t = 0; t < type_count; ++t) {
    w.shown[t].resize(static_cast<std::size_t>(w.b[t].n_obs));
    w.orders[t] = gsl_permutation_data(w.e[t].perm);
  }
  w.inverse_t = w.inv_cov;
  w.cached_rows.assign(w.width, nullptr);
}

// Takes type t's current combination: row r of the type stands for the r-th chosen atom
// (increasing) and its covariance rows are filled. Returns the type's occupancy weight.
double choose_rows(FullDepWork& w, int t) {
  const double weight = take_combination(w.e[t], w.b[t], *w.r);
  for (int i = 0; i < w.b[t].n_obs; ++i)
    w.row_atom[w.first_row[t] + i] = w.b[t].offset + w.e[t].atoms[i];
  fill_covariance_rows(w.cov, w.means, *w.r, w.row_atom.data(), w.first_row[t], w.first_row[t + 1]);
  return weight;
}

// Half the log-determinant of the current choice, its inverse left (transposed) at inverse_t:
// from the cache when it holds the choice, decomposed into it while it has room, else into
// inv_cov.
double decompose_choice(FullDepWork& w) {
  const std::size_t k = w.choice++;
  DecompositionCache* cache = w.cache;
  if (cache == nullptr ||
      (k >= decompositions_held(*cache) && !decomposition_cache_has_room(*cache))) {
    w.inverse_t = w.inv_cov;
    return 0.5 * lu_log_determinant_and_inverse_transposed(w.cov, w.ws, w.inv_cov);
  }
  // The first spin system of the group to reach this choice decomposes it into the cache.
  const bool first_visit = k == decompositions_held(*cache);
  if (first_visit) add_decomposition(*cache);
  for (int j = 0; j < w.d; ++j) w.cached_rows[j] = decomposition_row(*cache, k, j);
  w.inverse_t = w.cached_rows.data();
  if (first_visit)
    cache->half_log_det[k] =
        0.5 * lu_log_determinant_and_inverse_transposed(w.cov, w.ws, w.cached_rows.data());
  return cache->half_log_det[k];
}

// Places type t's current ordering in values and diff and continues the row sums from its
// first position that changed; the later types' positions are then all to be placed again.
void place_values(FullDepWork& w, int t) {
  const std::size_t* order = w.orders[t];
  const TypeBlock& block = w.b[t];
  int changed = 0;
  while (changed < w.current[t] && order[changed] == w.shown[t][changed]) ++changed;
  if (changed == block.n_obs) return;
  for (int i = changed; i < block.n_obs; ++i) {
    const int row = w.first_row[t] + i;
    w.shown[t][i] = order[i];
    w.values[row] = block.x[order[i]];
    w.diff[row] = w.values[row] - w.means[row];
  }
  form_row_sums_kept(w.inverse_t, w.d, w.diff.data(), w.first_row[t] + changed, w.first_row[t + 1],
                     w.sums_after.data(), static_cast<int>(w.width));
  w.current[t] = block.n_obs;
  for (int u = t + 1; u < type_count; ++u) w.current[u] = 0;
}

// Adds the terms of every ordering of the current choice (H outermost, N innermost), each
// weight times the normal term with half log-determinant h.
void add_orderings(FullDepWork& w, double weight, double h) {
  w.current[type_H] = w.current[type_C] = w.current[type_N] = 0;  // a new inverse
  const std::size_t last_row = static_cast<std::size_t>(w.d) * w.width;
  gsl_permutation_init(w.e[type_H].perm);
  do {
    place_values(w, type_H);
    gsl_permutation_init(w.e[type_C].perm);
    do {
      place_values(w, type_C);
      gsl_permutation_init(w.e[type_N].perm);
      do {
        place_values(w, type_N);
        const double q = form_from_row_sums(w.sums_after.data() + last_row, w.diff.data(), w.d);
        w.sum += weight * mvn_term(q, h, w.c);
      } while (gsl_permutation_next(w.e[type_N].perm) == GSL_SUCCESS);
    } while (gsl_permutation_next(w.e[type_C].perm) == GSL_SUCCESS);
  } while (gsl_permutation_next(w.e[type_H].perm) == GSL_SUCCESS);
}

}  // namespace

double full_perm_dep_proba(const SpinSystem& s, const ResidueStats& r, DecompositionCache* cache) {
  if (r.cov_missing) return 0.0;
  FullDepWork w;
  w.r = &r;
  w.cache = cache;
  type_blocks(s, r, w.b);
  const int d = w.d = s.tot_num;
  w.values = GUARDED_ALLOC(double, d, "values");
  w.means = GUARDED_ALLOC(double, d, "means");
  w.cov = GUARDED_ROW_MATRIX(d, "(cov)", "(cov)[0]");
  w.inv_cov = GUARDED_ROW_MATRIX(d, "(inv_cov)", "(inv_cov)[0]");
  alloc_lu_workspace(w.ws, d);
  for (int t = 0; t < type_count; ++t) alloc_type(DIAG_HERE, w.e[t], w.b[t], t);
  prepare_work(w);

  gsl_combination_init_first(w.e[type_H].comb);
  do {
    const double w_h = choose_rows(w, type_H);
    gsl_combination_init_first(w.e[type_C].comb);
    do {
      const double w_c = choose_rows(w, type_C);
      gsl_combination_init_first(w.e[type_N].comb);
      do {
        const double w_n = choose_rows(w, type_N);
        // An atom without spread or without a class variance makes every ordering of this
        // choice add a term of 0.0; its zero covariance row makes the sub-matrix singular.
        if (any_atom_without_spread(r, w.row_atom.data(), d)) continue;
        // The inverse is held transposed: the form reads it by columns.
        const double h = decompose_choice(w);
        add_orderings(w, w_h * w_c * w_n, h);
      } while (gsl_combination_next(w.e[type_N].comb) == GSL_SUCCESS);
    } while (gsl_combination_next(w.e[type_C].comb) == GSL_SUCCESS);
  } while (gsl_combination_next(w.e[type_H].comb) == GSL_SUCCESS);

  for (int t = 0; t < type_count; ++t) free_type(DIAG_HERE, w.e[t], w.b[t], t);
  release_lu_workspace(w.ws);
  GUARDED_RELEASE(w.values, "values");
  GUARDED_RELEASE(w.means, "means");
  GUARDED_RELEASE_ROW_MATRIX(w.cov, "(cov)", "(cov)[0]");
  GUARDED_RELEASE_ROW_MATRIX(w.inv_cov, "(inv_cov)", "(inv_cov)[0]");
  return w.sum;
}
