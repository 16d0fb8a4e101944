#include "lu_kernels.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <cstring>

#include "diagnostics.h"
#include "guarded.h"
#include "messages.h"
#include "row_matrix.h"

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

}  // namespace

void lu_matrix_decomposition(const double* const* a, int n, int* index, double* sign,
                             double** lu_mat) {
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
    const double* q = lu_mat[index[i]];
    const double p = q[i];
    if (p == 0.0) fail("%s", msg_singular);
    for (int j = i + 1; j < n; ++j) {
      double* r = lu_mat[index[j]];
      r[i] = r[i] / p;
      for (int k = i + 1; k < n; ++k) r[k] = r[k] - r[i] * q[k];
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
  GUARDED_RELEASE_ROW_MATRIX(lu_mat, "(lu_mat)", "(lu_mat)[0]");
  GUARDED_RELEASE(index, "index");
  return s * log_sum;
}

void lu_decomposition_mat_inv(const double* const* a, int n, double** inv) {
  double* col = GUARDED_ALLOC(double, n, "col");
  int* index = GUARDED_ALLOC(int, n, "index");
  double** lu_mat = GUARDED_ROW_MATRIX(n, "(lu_mat)", "(lu_mat)[0]");
  double sign = 1.0;
  lu_matrix_decomposition(a, n, index, &sign, lu_mat);
  for (int k = 0; k < n; ++k) {
    // Solving with the unpermuted unit vector gives column index[k] of the inverse.
    for (int i = 0; i < n; ++i) col[i] = 0.0;
    col[k] = 1.0;
    forward_back(lu_mat, n, index, col);
    for (int i = 0; i < n; ++i) inv[i][index[k]] = col[i];
  }
  GUARDED_RELEASE(col, "col");
  GUARDED_RELEASE(index, "index");
  GUARDED_RELEASE_ROW_MATRIX(lu_mat, "(lu_mat)", "(lu_mat)[0]");
}

void lu_forward_backsubstitution(const double* const* lu_mat, int n, const int* index, double* b) {
  forward_back(lu_mat, n, index, b);
}

double mahalanobis(const double* x, const double* m, const double* const* a, int n) {
  if (n <= 0) return 0.0;  // GSL has no empty vectors; the empty form is 0
  // first = x - m, then A (x - m); second = x - m; the form is their dot product.
  const std::size_t order = static_cast<std::size_t>(n);
  gsl_vector* first = gsl_vector_alloc(order);
  gsl_vector* second = gsl_vector_alloc(order);
  for (std::size_t i = 0; i < order; ++i) {
    gsl_vector_set(first, i, x[i]);
    gsl_vector_set(second, i, m[i]);
  }
  gsl_matrix* matrix = gsl_matrix_alloc(order, order);
  std::memcpy(matrix->data, a[0], sizeof(double) * order * order);
  gsl_vector_sub(first, second);
  gsl_vector_memcpy(second, first);
  gsl_blas_dgemv(CblasNoTrans, 1.0, matrix, second, 0.0, first);
  double q = 0.0;
  gsl_blas_ddot(first, second, &q);
  gsl_vector_free(first);
  gsl_vector_free(second);
  gsl_matrix_free(matrix);
  return q;
}

double gauss_proba(double x, double mean, double sd) {
  if (!(sd > 0.0) || !std::isfinite(sd) || !std::isfinite(mean)) return 0.0;
  const double z = (x - mean) / sd;
  return std::exp(-0.5 * z * z) / (sd * std::sqrt(two_pi));
}
