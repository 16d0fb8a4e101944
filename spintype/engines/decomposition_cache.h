// The decompositions of one full-permutation group. Spin systems of one class with equal H, C
// and N counts enumerate the same choices of atoms in the same order, and the covariance
// sub-matrix of a choice depends only on the class and the atoms chosen, not on the shifts.
// The first spin system of the group decomposes each choice and keeps the half log-determinant
// and the inverse here; the others read them back. The same input gives the same factors, so
// every likelihood has the bits of decomposing for each spin system anew.
#pragma once

#include <cstddef>
#include <vector>

// Memory the decompositions of one group may take; choices beyond it are decomposed for every
// spin system as they come.
inline constexpr std::size_t decomposition_cache_bytes = std::size_t{64} << 20;

struct DecompositionCache {
  std::size_t byte_limit = decomposition_cache_bytes;  // memory the cache may take
  int order = 0;                                       // d: rows of each sub-matrix
  std::vector<double> half_log_det;  // per choice held: half the signed log-determinant
  std::vector<double> inverse;       // per choice held: the inverse transposed, d x d, ppm^-2
};

// Choices held, numbered 0, 1, ... in enumeration order.
inline std::size_t decompositions_held(const DecompositionCache& c) {
  return c.half_log_det.size();
}

// Empties c for the choices of sub-matrices of order d.
void reset_decomposition_cache(DecompositionCache& c, int d);

// Whether one more choice fits in c's memory.
bool decomposition_cache_has_room(const DecompositionCache& c);

// Adds a choice to c, the last number held: its half log-determinant and its inverse (rows by
// decomposition_row) are then the caller's to write.
void add_decomposition(DecompositionCache& c);

// Row j of choice k's inverse transposed.
inline double* decomposition_row(DecompositionCache& c, std::size_t k, int j) {
  return c.inverse.data() + (k * static_cast<std::size_t>(c.order) + static_cast<std::size_t>(j)) *
                                static_cast<std::size_t>(c.order);
}
