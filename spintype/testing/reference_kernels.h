// The plain kernels that the fast ones are checked against, bit for bit or to rounding: each
// decomposes, solves or multiplies in the simplest way, allocating what it needs. Only tests
// use them; the engines use kernels/.
#pragma once

// The determinant of a.
double lu_matrix_determinant(const double* const* a, int n);

// sign(det a) * ln|det a|: ln det for a positive-definite matrix.
double lu_matrix_log_determinant(const double* const* a, int n);

// Writes the inverse of a into inv (caller-allocated, order n).
void lu_decomposition_mat_inv(const double* const* a, int n, double** inv);

// Solves with the factors of a decomposition, in place: b must already be in factor row
// order (b[i] = v[index[i]] to solve a x = v).
void lu_forward_backsubstitution(const double* const* lu_mat, int n, const int* index, double* b);

// (x - m)^T a (x - m), computed with GSL's dgemv then ddot. 0 for n = 0 (empty vectors).
double mahalanobis(const double* x, const double* m, const double* const* a, int n);

// Continues the n row sums of A v over the columns first..end-1 (the Mahalanobis form's
// dgemv, in pieces): out[i] = in[i] + v[j] a[i][j] added one column at a time in increasing
// j, starting from 0.0 instead of in when first is 0 (in is then not read). out may be in.
void form_row_sums(const double* const* a, int n, const double* v, int first, int end,
                   const double* in, double* out);
