// The Mahalanobis form (x - m)^T A (x - m) of the full dependent engine, evaluated in pieces.
// The reference mahalanobis() (testing/reference_kernels.h) forms A v (v = x - m) with GSL's
// dgemv, whose row sums run over the columns in increasing order, then the dot product with v. When
// only the trailing elements of v change from one term to the next (the engine's inner orderings),
// the leading part of every row sum is the same, so it is formed once and continued: the same
// operations in the same order as the reference CBLAS that GSL calls, hence the same bits
// (quadratic_form_test.cpp checks it against gsl_blas_dgemv and gsl_blas_ddot), at a fraction of
// the cost.
#pragma once

#include <cstddef>

#include "kernels/matrix_view.h"

// The row sums of A v over the columns first..end-1 (the reference form_row_sums of
// testing/reference_kernels.h), from the transpose of A (row j of a_t is column j of A, so
// each column's contributions to the n sums are one contiguous run), keeping the sums after
// every column: row k of sums_after (n doubles, stride width) holds the sums
// over the columns below k; rows first+1..end are written, row first is read (unless first is
// 0). Each sum receives the same additions in the same order as in form_row_sums.
void form_row_sums_kept(const double* const* a_t, int n, const double* v, int first, int end,
                        double* sums_after, int width);

// The form from the complete row sums: y[i] = 0.0 + 1.0 * sums[i], as dgemv stores its result
// (alpha 1, beta 0), then the sum of y[i] * v[i] from 0.0 in increasing i, as ddot. 0 for n = 0.
// Inline, as it runs once per term.
inline double form_from_row_sums(const double* sums, const double* v, int n) {
  double q = 0.0;
  for (int i = 0; i < n; ++i) {
    const double y = 0.0 + 1.0 * sums[i];
    q += y * v[i];
  }
  return q;
}

// Doubles of scratch forms_through_matrix needs for forms of order n.
std::size_t forms_scratch_doubles(int n);

// The forms of count deviation vectors through one matrix A: q[t] for vector t, whose element i
// is values[t][i] - means[i], is what form_row_sums and form_from_row_sums give for that
// vector alone, bit for bit. The vectors go through the same operations side by side, one
// per vector register lane. scratch holds forms_scratch_doubles(n) doubles of the caller's
// (aligned to a double), so that evaluating millions of terms allocates nothing.
void forms_through_matrix(const MatrixView& a, int n, const double* means,
                          const double* const* values, int count, double* q, double* scratch);
