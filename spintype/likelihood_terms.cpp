/*
 * Pieces for scoring a spin system against one residue's statistics: type_blocks places each atom
 * type's atoms and observed values, and the other functions read those blocks for missing-atom
 * weights, Gaussian density products, covariance sub-matrices and normal terms.
 */
#include "likelihood_terms.h"

#include <cmath>

#include "lu_kernels.h"

void type_blocks(const SpinSystem& s, const ResidueStats& r, TypeBlock blocks[type_count]) {
  // Residue atoms are numbered H, then C, then N, so with H_num 2 and C_num 3 the N block starts
  // at offset 5.
  blocks[type_H] = {0, r.H_num, s.H_num, s.H_val};
  blocks[type_C] = {r.H_num, r.C_num, s.C_num, s.C_val};
  blocks[type_N] = {r.H_num + r.C_num, r.N_num, s.N_num, s.N_val};
}

double occupancy_weight(const ResidueStats& r, const TypeBlock& block, const int* tag, int free_mark) {
  double w = 1.0;
  for (int j = 0; j < block.n_atoms; ++j) {
    const double miss = r.miss[block.offset + j];
    w *= tag[j] != free_mark ? 1.0 - miss : miss;
  }
  return w;
}

double assignment_density(const ResidueStats& r, const TypeBlock& block, const int* atoms,
                          const int* order) {
  double product = 1.0;
  for (int i = 0; i < block.n_obs; ++i) {
    const int a = block.offset + atoms[order[i]];
    product *= gauss_proba(block.x[i], r.mean[a], r.std_dev[a]);
  }
  return product;
}

double held_atoms_factor(const ResidueStats& r, const TypeBlock& block, const int* tag) {
  double factor = 1.0;
  for (int j = 0; j < block.n_atoms; ++j) {
    const int a = block.offset + j;
    // A non-negative tag is the index of the value assigned to atom j; otherwise the atom counts
    // as missing.
    if (tag[j] >= 0)
      factor *= (1.0 - r.miss[a]) * gauss_proba(block.x[tag[j]], r.mean[a], r.std_dev[a]);
    else
      factor *= r.miss[a];
  }
  return factor;
}

void fill_covariance_rows(double** sub, double* means, const ResidueStats& r,
                          const int* row_atom, int first, int end) {
  for (int p = first; p < end; ++p) {
    const double* class_row = r.cov[row_atom[p]];
    means[p] = r.mean[row_atom[p]];
    for (int q = p; q < end; ++q) sub[p][q] = sub[q][p] = class_row[row_atom[q]];
    // Also pairs each new row with columns 0..first-1 both ways, extending a sub-matrix filled by
    // an earlier call.
    for (int q = 0; q < first; ++q) sub[p][q] = sub[q][p] = class_row[row_atom[q]];
  }
}

double mvn_term(double q, double h, double c) {
  if (q < 0) return std::exp(-0.5 * std::fabs(q) - c - (-h));
  return std::exp(-0.5 * std::fabs(q) - c - h);
}

double mvn_constant(int d) { return 0.5 * d * std::log(two_pi); }
