// Debug printer: a square row-pointer matrix in Octave literal syntax on one line,
// "[[a b ];[c d ];]". Kept for debugging; no program step calls it.
#pragma once

#include <cstdio>

// spintype's form: elements "%10.4g", closed by "]\n".
void print_octave_matrix(FILE* out, const double* const* rows, int n);

// shifttally's form: single-precision elements widened to double, "%12.4f", closed by "]\n\n".
void print_octave_matrix(FILE* out, const float* const* rows, int n);
