// A matrix read in place: where a decomposition left its inverse (lanes of a batch, rows of a
// block), the form kernels read it through a view instead of a copy. Plain data; the view owns
// nothing.
#pragma once

#include <cstddef>

// Where the elements of an n x n matrix A are: element (i, j) at base[i * row_stride +
// column_offset[j]], so that a form can read a matrix where a decomposition left it.
struct MatrixView {
  const double* base = nullptr;                // the storage
  std::size_t row_stride = 0;                  // doubles from one row to the next
  const std::size_t* column_offset = nullptr;  // n offsets, one per column
};
