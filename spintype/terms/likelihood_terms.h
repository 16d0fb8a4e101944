// The factors every likelihood engine multiplies, for one atom type of one (spin system, class)
// pair: occupancy weights, density products, covariance sub-matrix rows and the multivariate
// normal term. Each is a small function, so that every engine (and any later way of summing
// the same terms) forms its products in the same order.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "classifier_data.h"

// Types in engine order; the class lists its H atoms first, then C, then N.
enum AtomType { type_H = 0, type_C = 1, type_N = 2, type_count = 3 };

// One type of one (spin system, class) pair.
struct TypeBlock {
  int offset = 0;             // class atom index of the type's first atom
  int n_atoms = 0;            // class atoms of the type
  int n_obs = 0;              // observed shifts of the type
  const double* x = nullptr;  // the observed shifts, ppm, stream order
};

// The three type blocks of spin system s against class r.
void type_blocks(const SpinSystem& s, const ResidueStats& r, TypeBlock blocks[type_count]);

// The rows of a spin system's shift vector (and of its covariance sub-matrices): type t's
// shifts from first_row[t] on, H then C then N, and first_row[type_count] the number of rows.
void type_first_rows(const TypeBlock b[type_count], int first_row[type_count + 1]);

// W: the product, in atom order, of (1 - miss) over the type's atoms that hold a shift and
// miss over the free ones; atom j is free when tag[j] == free_mark. 1 when the type has no atom.
double occupancy_weight(const ResidueStats& r, const TypeBlock& block, const int* tag,
                        int free_mark);

// The densities of one type's shifts at its atoms, computed once per engine call: every
// assignment of an enumeration reads the same few values again and again, and a value read
// from the table is the one gauss_proba would return, so the products are unchanged.
struct TypeDensities {
  int n_atoms = 0;              // atoms of the type (the row length)
  std::vector<double> density;  // n_obs x n_atoms: density of shift i at atom j, ppm^-1
  std::vector<double> held;     // n_obs x n_atoms: (1 - miss) * density, ppm^-1
};

// Fills t for block: density[i * n_atoms + j] = gauss_proba(x_i; atom j) and held the same
// times (1 - miss) of the atom.
void tabulate_densities(TypeDensities& t, const ResidueStats& r, const TypeBlock& block);

// Product over the observed shifts i, in order, of the density of shift i at the atom
// atoms[order[i]] of the type (a full-permutation assignment; order as GSL holds a
// permutation). 1 when no shift is observed.
double assignment_density(const TypeDensities& t, const TypeBlock& block, const int* atoms,
                          const std::size_t* order);

// Product, in atom order, of (1 - miss) * density for atoms holding shift tag[j] and of miss
// for free atoms (tag[j] == -1): one type's factor of a selected-permutation assignment.
double held_atoms_factor(const TypeDensities& t, const ResidueStats& r, const TypeBlock& block,
                         const int* tag);

// Writes means[p] and the sub-matrix elements of rows first..end-1 with themselves and with
// rows 0..first-1, where row p stands for class atom row_atom[p]. Each pair is read once from
// the class row of the later row's atom and written to both (p, q) and (q, p).
void fill_covariance_rows(double** sub, double* means, const ResidueStats& r, const int* row_atom,
                          int first, int end);

// Whether one of the class atoms atoms[0..count-1] has a deviation that is not a positive
// finite number or a mean that is not finite (a never-observed atom of a residue type that
// did occur: density 0, a zero covariance row), or a class variance (covariance diagonal) that
// is not a positive finite number (an atom never observed together with another one in two
// residues, or the only atom listed for its residue, whose block is the 1 by 1 matrix 0).
// Either way every sub-matrix holding the atom is singular: its terms are 0.0.
bool any_atom_without_spread(const ResidueStats& r, const int* atoms, int count);

// exp(-0.5 |Q| - c - h), with -h in place of h when Q < 0 (a sub-matrix that is not positive
// definite): the multivariate normal density for log-determinant 2h and c = 0.5 d ln(2 pi).
// Inline: the full dependent engine evaluates it for every one of up to billions of terms.
inline double mvn_term(double q, double h, double c) {
  if (q < 0) return std::exp(-0.5 * std::fabs(q) - c - (-h));
  return std::exp(-0.5 * std::fabs(q) - c - h);
}

// c = 0.5 d ln(2 pi) for a vector of d shifts.
double mvn_constant(int d);
