// Several decompositions at once: the signed log-determinant and the inverse of up to
// lu_lane_count matrices of one order, each matrix in one lane of the processor's vector
// registers. Every lane goes through the operations of lu_log_determinant_and_inverse_transposed
// on its own matrix in the same order (the row exchanges, decided per lane, become blends), so
// each result has the bits of decomposing that matrix alone. A single decomposition is a chain
// of dependent operations and divisions; four side by side keep the arithmetic units busy.
#pragma once

#include <cstddef>
#include <vector>

#include "kernels/matrix_view.h"

// Matrices decomposed together.
inline constexpr int lu_lane_count = 4;

// Scratch of the lane kernels for one order, allocated once per engine call. Element (i, k) of
// lane l is at (i * n + k) * lu_lane_count + l.
struct LuLanes {
  int n = 0;                  // order of the matrices
  std::vector<double> a;      // the matrices, then their factors in factor row order
  std::vector<double> work;   // the solves: row i of each lane's inverse, columns in factor order
  std::vector<double> index;  // n x lanes: original row of each factor row (small integers)
  std::vector<double> sign;   // lanes: parity of each lane's exchanges
};

// Sizes lanes for matrices of order n.
void alloc_lu_lanes(LuLanes& lanes, int n);

// Copies the row-pointer matrix m (order lanes.n) into lane l.
void load_lu_lane(LuLanes& lanes, int l, const double* const* m);

// Element (i, k) of the matrix in lane l, for loading it in place.
inline double& lu_lane_element(LuLanes& lanes, int l, int i, int k) {
  return lanes.a[(static_cast<std::size_t>(i) * lanes.n + k) * lu_lane_count + l];
}

// Decomposes lanes 0..used-1 (the others are made identities): for lane l, half_log_det[l] is
// 0.5 times what lu_log_determinant_and_inverse_transposed returns and the inverse is left in
// lanes.work, its elements bit for bit those that function writes (lu_lane_inverse tells where).
// Returns a mask of the lanes left undone (a multiplier that is not finite), which the caller
// decomposes alone. Exits on an exact zero pivot, as the single decomposition does.
unsigned decompose_lu_lanes(LuLanes& lanes, int used, double* half_log_det);

// Where lane l's inverse is after decompose_lu_lanes: element (i, j) at lanes.work[i * n *
// lu_lane_count + column_offset[j]], column_offset being n offsets the caller provides.
MatrixView lu_lane_inverse(const LuLanes& lanes, int l, std::size_t* column_offset);
