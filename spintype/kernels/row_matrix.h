// Row-pointer matrices: an n-by-n matrix of doubles held as n row pointers into one contiguous
// row-major block, so a whole matrix is copied from its first row pointer while single
// elements are addressed through the rows. Allocation and release go through the guarded
// checks, named by the caller's expression texts ("(lu_mat)", "(lu_mat)[0]").
#pragma once

#include "guarded.h"

// Allocates the row pointers (at least one, so the block is always reachable from row 0) and
// the n*n block; exits through the guarded check when memory runs out.
double** alloc_row_matrix_at(DiagLocation where, int n, const char* rows_expr,
                             const char* block_expr);

// Releases the block, then the row pointers, and clears m.
void release_row_matrix_at(DiagLocation where, double**& m, const char* rows_expr,
                           const char* block_expr);

#define GUARDED_ROW_MATRIX(n, rows_expr, block_expr) \
  (alloc_row_matrix_at(DIAG_HERE, (n), (rows_expr), (block_expr)))
#define GUARDED_RELEASE_ROW_MATRIX(m, rows_expr, block_expr) \
  (release_row_matrix_at(DIAG_HERE, (m), (rows_expr), (block_expr)))
