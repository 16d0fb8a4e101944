#include "kernels/lu_kernels.h"

#include <cmath>
#include <cstring>

#include "diagnostics.h"
#include "guarded.h"
#include "kernels/row_matrix.h"
#include "messages.h"

namespace {

// The back phase of the solves of every column at once: row i of work receives the
// subtractions of rows i+1..n-1 in increasing order, then the division by the pivot. Inlined
// into each solve (and each of its clones).
[[gnu::always_inline]] inline void back_phase(const double* const* lu_mat, int n, const int* index,
                                              double** work) {
  for (int i = n - 1; i >= 0; --i) {
    const double* row = lu_mat[index[i]];
    double* __restrict out = work[i];
    for (int j = i + 1; j < n; ++j) {
      const double u = row[j];
      const double* __restrict done = work[j];
      for (int k = 0; k < n; ++k) out[k] = out[k] - u * done[k];
    }
    const double pivot = row[i];
    for (int k = 0; k < n; ++k) out[k] = out[k] / pivot;
  }
}

// The same n solves as the reference inverse (testing/reference_kernels.cpp), carried out on all
// columns at once: each element goes through exactly the same subtractions, in the same order, and
// the same division, so the result is bit for bit the same; but the columns' independent chains run
// side by side (and in vector registers) instead of one long dependent chain of subtractions per
// column. The solve with unit vector k is column index[k] of the inverse, so it is done in that
// column of inv (order n) from the start.
__attribute__((target_clones("avx2", "default"))) void solve_unit_columns(
    const double* const* lu_mat, int n, const int* index, double** inv) {
  double** work = inv;
  for (int i = 0; i < n; ++i) {
    double* out = work[i];
    for (int k = 0; k < n; ++k) out[k] = 0.0;
    out[index[i]] = 1.0;
  }
  for (int i = 0; i < n; ++i) {
    const double* row = lu_mat[index[i]];
    double* __restrict out = work[i];
    for (int j = 0; j < i; ++j) {
      const double l = row[j];
      const double* __restrict done = work[j];
      for (int k = 0; k < n; ++k) out[k] = out[k] - l * done[k];
    }
  }
  back_phase(lu_mat, n, index, work);
}

// Whether every multiplier of the unit lower factor is finite. Only then does a product with
// an exact zero give zero again, which is what lets solve_unit_columns_skipping leave the
// zeros of the lower triangle alone.
bool finite_multipliers(const double* const* lu_mat, int n, const int* index) {
  for (int i = 1; i < n; ++i) {
    const double* row = lu_mat[index[i]];
    for (int j = 0; j < i; ++j)
      if (!std::isfinite(row[j])) return false;
  }
  return true;
}

// The solves of solve_unit_columns with the columns taken in factor order: column p of work
// is column index[p] of the inverse. In that order the forward phase leaves row i zero beyond
// column i (the lower factor's inverse is lower triangular): there the reference subtracts
// l * (+0) from +0 or from the unit, which with a finite l changes nothing, not even the sign
// of a zero (+0 - -0 is +0). So the forward phase only works on the columns 0..j of each
// subtraction, a third of the products, and every element it does compute goes through the
// reference's operations in the reference's order. The back phase is dense and the same.
// Requires finite_multipliers.
__attribute__((target_clones("avx2", "default"))) void solve_unit_columns_skipping(
    const double* const* lu_mat, int n, const int* index, double** work) {
  for (int i = 0; i < n; ++i) {
    const double* row = lu_mat[index[i]];
    double* __restrict out = work[i];
    for (int p = 0; p < n; ++p) out[p] = 0.0;
    out[i] = 1.0;
    for (int j = 0; j < i; ++j) {
      const double l = row[j];
      const double* __restrict done = work[j];
      for (int p = 0; p <= j; ++p) out[p] = out[p] - l * done[p];
    }
  }
  back_phase(lu_mat, n, index, work);
}

}  // namespace

double signed_log_determinant(const double* const* lu_mat, int n, const int* index, double sign) {
  double s = sign;
  double log_sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double u = lu_mat[index[i]][i];
    if (u < 0) {
      s = -s;
      log_sum += std::log(-u);
    } else {
      log_sum += std::log(u);
    }
  }
  return s * log_sum;
}

__attribute__((target_clones("avx2", "default"))) void lu_matrix_decomposition(
    const double* const* a, int n, int* index, double* sign, double** lu_mat) {
  if (n > 0) std::memcpy(lu_mat[0], a[0], sizeof(double) * n * n);
  *sign = 1.0;
  for (int i = 0; i < n; ++i) index[i] = i;
  for (int i = 0; i < n; ++i) {
    // The threshold is the magnitude of the row in place when the step begins, read once:
    // every later row that exceeds it is swapped in and flips the sign, so the pivot is the
    // last exceeding row in scan order, not necessarily the largest. Results depend on it.
    const double threshold = std::fabs(lu_mat[index[i]][i]);
    for (int j = i + 1; j < n; ++j) {
      if (std::fabs(lu_mat[index[j]][i]) > threshold) {
        int t = index[i];
        index[i] = index[j];
        index[j] = t;
        *sign = -*sign;
      }
    }
    const double* __restrict q = lu_mat[index[i]];
    const double p = q[i];
    if (p == 0.0) fail("%s", msg_singular);
    for (int j = i + 1; j < n; ++j) {
      double* __restrict r = lu_mat[index[j]];
      // The multiplier is kept in place and read from a register, so that the row update,
      // whose elements are independent, runs in vector registers.
      const double multiplier = r[i] / p;
      r[i] = multiplier;
      for (int k = i + 1; k < n; ++k) r[k] = r[k] - multiplier * q[k];
    }
  }
}

void alloc_lu_workspace(LuWorkspace& ws, int n) {
  const int size = n > 0 ? n : 1;
  ws.n = n;
  ws.lu_mat = GUARDED_ROW_MATRIX(size, "(lu_mat)", "(lu_mat)[0]");
  ws.index = GUARDED_ALLOC(int, size, "index");
  ws.work = GUARDED_ROW_MATRIX(size, "(work)", "(work)[0]");
}

void release_lu_workspace(LuWorkspace& ws) {
  GUARDED_RELEASE_ROW_MATRIX(ws.lu_mat, "(lu_mat)", "(lu_mat)[0]");
  GUARDED_RELEASE(ws.index, "index");
  GUARDED_RELEASE_ROW_MATRIX(ws.work, "(work)", "(work)[0]");
}

double lu_log_determinant_and_inverse_transposed(const double* const* a, LuWorkspace& ws,
                                                 double** inv_t) {
  double sign = 1.0;
  lu_matrix_decomposition(a, ws.n, ws.index, &sign, ws.lu_mat);
  const double log_det = signed_log_determinant(ws.lu_mat, ws.n, ws.index, sign);
  if (finite_multipliers(ws.lu_mat, ws.n, ws.index)) {
    solve_unit_columns_skipping(ws.lu_mat, ws.n, ws.index, ws.work);
    for (int i = 0; i < ws.n; ++i)
      for (int p = 0; p < ws.n; ++p) inv_t[ws.index[p]][i] = ws.work[i][p];
  } else {
    solve_unit_columns(ws.lu_mat, ws.n, ws.index, ws.work);
    for (int i = 0; i < ws.n; ++i)
      for (int j = 0; j < ws.n; ++j) inv_t[j][i] = ws.work[i][j];
  }
  return log_det;
}
