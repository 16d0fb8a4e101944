#include "testing/reference_kernels.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <cstring>

#include "guarded.h"
#include "kernels/lu_kernels.h"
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

}  // namespace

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

void form_row_sums(const double* const* a, int n, const double* v, int first, int end,
                   const double* in, double* out) {
  for (int i = 0; i < n; ++i) {
    const double* row = a[i];
    double temp = first == 0 ? 0.0 : in[i];
    for (int j = first; j < end; ++j) temp += v[j] * row[j];
    out[i] = temp;
  }
}
