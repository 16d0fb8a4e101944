// Dense matrix kernels of the dependent engines (an LU decomposition that permutes an index
// vector instead of rows, determinant, signed log-determinant, inverse, the Mahalanobis form
// through GSL BLAS) and the normal density of the independent ones. Matrices are row-pointer
// matrices (row_matrix.h); no kernel changes its input or keeps state between calls, except
// for the scratch of a caller's LuWorkspace, which lets an engine evaluate millions of terms
// without a single allocation.
#pragma once

// sqrt(2 pi) is taken at run time from this value of 2 pi.
inline constexpr double two_pi = 6.283185307179586;

// Factorises a copy of a into lu_mat (caller-allocated, order n): factor row i is stored row
// index[i], holding the multipliers of L left of the diagonal and U from it on. sign receives
// the parity of the exchanges (+1.0/-1.0). Exits with status 1 on an exact zero pivot.
void lu_matrix_decomposition(const double* const* a, int n, int* index, double* sign,
                             double** lu_mat);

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

// The normal density at x: exp(-0.5 z^2) / (sd sqrt(2 pi)), z = (x - mean) / sd. An atom
// whose deviation is not a positive finite number, or whose mean is not finite (a residue
// type without data), has density 0, so no NaN reaches the sums.
double gauss_proba(double x, double mean, double sd);

// Whether an atom's statistics describe a spread of shifts: a positive finite deviation and a
// finite mean. Atoms without one have density 0 everywhere.
bool has_spread(double mean, double sd);
