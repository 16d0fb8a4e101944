/*
 * Computes the per-type factors of a spin system's likelihood under a class. type_blocks splits
 * the class atoms and the spin system's shifts into H, C and N blocks, and type_first_rows gives
 * each type's first row in the combined shift vector. tabulate_densities fills the table that
 * assignment_density and held_atoms_factor then read for each assignment. The covariance, spread
 * and constant helpers serve the multivariate terms.
 */
#include "terms/likelihood_terms.h"

#include <cmath>
#include <cstddef>

#include "terms/normal_density.h"

void type_blocks(const SpinSystem& s, const ResidueStats& r, TypeBlock blocks[type_count]) {
  blocks[type_H] = {0, r.H_num, s.H_num, s.H_val};
  blocks[type_C] = {r.H_num, r.C_num, s.C_num, s.C_val};
  // Class atoms are laid out H, C, N, so with 2 H and 3 C atoms the N block starts at class atom
  // 5.
  blocks[type_N] = {r.H_num + r.C_num, r.N_num, s.N_num, s.N_val};
}

void type_first_rows(const TypeBlock b[type_count], int first_row[type_count + 1]) {
  first_row[0] = 0;
  // Prefix sums: 1 H, 2 C and 1 N shift give 0, 1, 3, 4.
  for (int t = 0; t < type_count; ++t) first_row[t + 1] = first_row[t] + b[t].n_obs;
}

double occupancy_weight(const ResidueStats& r, const TypeBlock& block, const int* tag,
                        int free_mark) {
  double w = 1.0;
  for (int j = 0; j < block.n_atoms; ++j) {
    const double miss = r.miss[block.offset + j];
    w *= tag[j] != free_mark ? 1.0 - miss : miss;
  }
  return w;
}

void tabulate_densities(TypeDensities& t, const ResidueStats& r, const TypeBlock& block) {
  const std::size_t size = static_cast<std::size_t>(block.n_obs) * block.n_atoms;
  t.n_atoms = block.n_atoms;
  t.density.resize(size);
  t.held.resize(size);
  for (int i = 0; i < block.n_obs; ++i) {
    for (int j = 0; j < block.n_atoms; ++j) {
      const int a = block.offset + j;
      const std::size_t k = static_cast<std::size_t>(i) * block.n_atoms + j;
      t.density[k] = gauss_proba(block.x[i], r.mean[a], r.std_dev[a]);
      t.held[k] = (1.0 - r.miss[a]) * t.density[k];
    }
  }
}

double assignment_density(const TypeDensities& t, const TypeBlock& block, const int* atoms,
                          const std::size_t* order) {
  double product = 1.0;
  for (int i = 0; i < block.n_obs; ++i)
    product *= t.density[static_cast<std::size_t>(i) * t.n_atoms + atoms[order[i]]];
  return product;
}

double held_atoms_factor(const TypeDensities& t, const ResidueStats& r, const TypeBlock& block,
                         const int* tag) {
  double factor = 1.0;
  for (int j = 0; j < block.n_atoms; ++j) {
    if (tag[j] >= 0)
      factor *= t.held[static_cast<std::size_t>(tag[j]) * t.n_atoms + j];
    else
      factor *= r.miss[block.offset + j];
  }
  return factor;
}

void fill_covariance_rows(double** sub, double* means, const ResidueStats& r, const int* row_atom,
                          int first, int end) {
  for (int p = first; p < end; ++p) {
    const double* class_row = r.cov[row_atom[p]];
    means[p] = r.mean[row_atom[p]];
    for (int q = p; q < end; ++q) sub[p][q] = sub[q][p] = class_row[row_atom[q]];
    // The first loop covers the new rows with each other, diagonal included, and the second covers
    // their pairs with earlier rows; pairs among rows 0..first-1 are left as they are.
    for (int q = 0; q < first; ++q) sub[p][q] = sub[q][p] = class_row[row_atom[q]];
  }
}

bool any_atom_without_spread(const ResidueStats& r, const int* atoms, int count) {
  for (int i = 0; i < count; ++i)
    if (!has_spread(r.mean[atoms[i]], r.std_dev[atoms[i]]) ||
        !(r.cov[atoms[i]][atoms[i]] > 0.0 && std::isfinite(r.cov[atoms[i]][atoms[i]])))
      return true;
  return false;
}

// For d = 3 this is 1.5 ln(2 pi), about 2.757.
double mvn_constant(int d) { return 0.5 * d * std::log(two_pi); }
