#include "kernels/lu_kernels.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <cstring>

#include "diagnostics.h"
#include "guarded.h"
#include "messages.h"
#include "kernels/row_matrix.h"

namespace {

// Unit lower factor, then upper factor, in place on b; the sums run in increasing column
// order and subtract one product at a time.
void forward_back(const double* const* lu_mat, int n, const int* index, double* b) {
  for (int i = 0; i < n; ++i) {
    const double* row = lu_mat[index[i]];
    double sum = b[i];
    for (int j = 0; j < i; ++j) sum -= row[j] * b[j];
    b[i] = sum;
  }
  for (int i = n - 1; i >= 0; --i) {
    const double* row = lu_mat[index[i]];
    double sum = b[i];
    for (int j = i + 1; j < n; ++j) sum -= row[j] * b[j];
    b[i] = sum / row[i];
  }
}

// sign times the sum of ln|u| over the diagonal of U, each negative element flipping the sign.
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

// The inverse from the factors, one unit column at a time; col is n doubles of scratch.
void inverse_from_factors(const double* const* lu_mat, int n, const int* index, double* col,
                          double** inv) {
  for (int k = 0; k < n; ++k) {
    // Solving with the unpermuted unit vector gives column index[k] of the inverse.
    for (int i = 0; i < n; ++i) col[i] = 0.0;
    col[k] = 1.0;
    forward_back(lu_mat, n, index, col);
    for (int i = 0; i < n; ++i) inv[i][index[k]] = col[i];
  }
}

// The back phase of the solves of every column at once: row i of work receives the
// subtractions of rows i+1..n-1 in increasing order, then the division by the pivot. Inlined
// into each solve (and each of its clones).
[[gnu::always_inline]] inline void back_phase(const double* const* lu_mat, int n,
                                              const int* index, double** work) {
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

// The same n solves as inverse_from_factors, carried out on all columns at once: each element
// goes through exactly the same subtractions, in the same order, and the same division, so the
// result is bit for bit the same; but the columns' independent chains run side by side (and
// in vector registers) instead of one long dependent chain of subtractions per column. The
// solve with unit vector k is column index[k] of the inverse, so it is done in that column of
// inv (order n) from the start.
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

double lu_matrix_determinant(const double* const* a, int n) {
  double** lu_mat = GUARDED_ROW_MATRIX(n, "(lu_mat)", "(lu_mat)[0]");
  int* index = GUARDED_ALLOC(int, n, "index");
  double sign = 1.0;
  lu_matrix_decomposition(a, n, index, &sign, lu_mat);
  double det = sign;
  for (int i = 0; i < n; ++i) det *= lu_mat[index[i]][i];
  GUARDED_RELEASE_ROW_MATRIX(lu_mat, "(lu_mat)", "(lu_mat)[0]");
  GUARDED_RELEASE(index, "index");
  return det;
}

double lu_matrix_log_determinant(const double* const* a, int n) {
  double** lu_mat = GUARDED_ROW_MATRIX(n, "(lu_mat)", "(lu_mat)[0]");
  int* index = GUARDED_ALLOC(int, n, "index");
  double sign = 1.0;
  lu_matrix_decomposition(a, n, index, &sign, lu_mat);
  const double log_det = signed_log_determinant(lu_mat, n, index, sign);
  GUARDED_RELEASE_ROW_MATRIX(lu_mat, "(lu_mat)", "(lu_mat)[0]");
  GUARDED_RELEASE(index, "index");
  return log_det;
}

void lu_decomposition_mat_inv(const double* const* a, int n, double** inv) {
  double* col = GUARDED_ALLOC(double, n, "col");
  int* index = GUARDED_ALLOC(int, n, "index");
  double** lu_mat = GUARDED_ROW_MATRIX(n, "(lu_mat)", "(lu_mat)[0]");
  double sign = 1.0;
  lu_matrix_decomposition(a, n, index, &sign, lu_mat);
  inverse_from_factors(lu_mat, n, index, col, inv);
  GUARDED_RELEASE(col, "col");
  GUARDED_RELEASE(index, "index");
  GUARDED_RELEASE_ROW_MATRIX(lu_mat, "(lu_mat)", "(lu_mat)[0]");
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

void lu_forward_backsubstitution(const double* const* lu_mat, int n, const int* index, double* b) {
  forward_back(lu_mat, n, index, b);
}

double mahalanobis(const double* x, const double* m, const double* const* a, int n) {
  if (n <= 0) return 0.0;  // GSL has no empty vectors; the empty form is 0
  const std::size_t order = static_cast<std::size_t>(n);
  gsl_vector* first = gsl_vector_alloc(order);
  gsl_vector* second = gsl_vector_alloc(order);
  gsl_matrix* matrix = gsl_matrix_alloc(order, order);
  std::memcpy(matrix->data, a[0], sizeof(double) * order * order);
  for (std::size_t i = 0; i < order; ++i) {
    gsl_vector_set(first, i, x[i]);
    gsl_vector_set(second, i, m[i]);
  }
  gsl_vector_sub(first, second);
  gsl_vector_memcpy(second, first);
  // first = A (x - m), then its dot product with x - m.
  gsl_blas_dgemv(CblasNoTrans, 1.0, matrix, second, 0.0, first);
  double q = 0.0;
  gsl_blas_ddot(first, second, &q);
  gsl_vector_free(first);
  gsl_vector_free(second);
  gsl_matrix_free(matrix);
  return q;
}

double gauss_proba(double x, double mean, double sd) {
  if (!has_spread(mean, sd)) return 0.0;
  const double z = (x - mean) / sd;
  return std::exp(-0.5 * z * z) / (sd * std::sqrt(two_pi));
}

bool has_spread(double mean, double sd) {
  return sd > 0.0 && std::isfinite(sd) && std::isfinite(mean);
}
