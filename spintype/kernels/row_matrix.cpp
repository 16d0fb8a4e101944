/*
 * Builds and frees row-pointer matrices: one guarded allocation holds the row pointers and another
 * the whole block, with row i pointing i*n doubles in, so release reaches the block through row 0.
 */
#include "kernels/row_matrix.h"

#include <cstddef>

double** alloc_row_matrix_at(DiagLocation where, int n, const char* rows_expr,
                             const char* block_expr) {
  // A negative n counts as order 0.
  const std::size_t order = n > 0 ? static_cast<std::size_t>(n) : 0;
  auto** rows = static_cast<double**>(
      guarded_alloc_at(where, order > 0 ? order : 1, sizeof(double*), false, rows_expr));
  auto* block = static_cast<double*>(
      guarded_alloc_at(where, order * order, sizeof(double), false, block_expr));
  rows[0] = block;
  for (std::size_t i = 1; i < order; ++i) rows[i] = block + i * order;
  return rows;
}

void release_row_matrix_at(DiagLocation where, double**& m, const char* rows_expr,
                           const char* block_expr) {
  if (m != nullptr) guarded_release_ptr_at(where, m[0], block_expr);
  guarded_release_ptr_at(where, m, rows_expr);
}
