// Dense matrix kernels of the dependent engines: an LU decomposition that permutes an index
// vector instead of rows, and the signed log-determinant and inverse from one decomposition.
// The plain kernels the fast ones are checked against (determinant, inverse, substitution,
// the Mahalanobis form through GSL BLAS) are in testing/reference_kernels.h. Matrices are
// row-pointer matrices (row_matrix.h); no kernel changes its input or keeps state between calls,
// except for the scratch of a caller's LuWorkspace, which lets an engine evaluate millions of terms
// without a single allocation.
#pragma once

// Factorises a copy of a into lu_mat (caller-allocated, order n): factor row i is stored row
// index[i], holding the multipliers of L left of the diagonal and U from it on. sign receives
// the parity of the exchanges (+1.0/-1.0). Exits with status 1 on an exact zero pivot.
void lu_matrix_decomposition(const double* const* a, int n, int* index, double* sign,
                             double** lu_mat);

// sign times the sum of ln|u| over the diagonal of the factors (lu_matrix_decomposition's
// lu_mat, index and sign), each negative element flipping the sign: ln det for a
// positive-definite matrix.
double signed_log_determinant(const double* const* lu_mat, int n, const int* index, double sign);

// Scratch of the kernels for matrices of one order, allocated once per engine call so that no
// term allocates. The factors of the last decomposition stay in lu_mat/index.
struct LuWorkspace {
  int n = 0;                  // order of the matrices it serves
  double** lu_mat = nullptr;  // LU factors, row-pointer matrix of order n
  int* index = nullptr;       // factor row i is stored row index[i]
  double** work = nullptr;    // an inverse before it is transposed, order n
};

// Allocates the buffers of ws for order n (at least one element each), under the kernels'
// object names ("(lu_mat)", "(lu_mat)[0]", "index"), and "(work)" and "(work)[0]".
void alloc_lu_workspace(LuWorkspace& ws, int n);

// Releases the buffers and clears the pointers.
void release_lu_workspace(LuWorkspace& ws);

// One decomposition of a (order ws.n) feeding both results: returns what
// lu_matrix_log_determinant returns and writes the inverse lu_decomposition_mat_inv writes,
// transposed, into inv_t (inv_t[j][i] is element (i, j)), bit for bit, since both are computed
// from the same factors. Exits on an exact zero pivot.
double lu_log_determinant_and_inverse_transposed(const double* const* a, LuWorkspace& ws,
                                                 double** inv_t);
