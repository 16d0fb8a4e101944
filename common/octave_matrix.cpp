/*
 * Writes a square matrix, given as n row pointers, as one Octave literal in which each row is
 * bracketed and closed by ';'. The double and float forms differ only in element format and final
 * line ending.
 */
#include "octave_matrix.h"

void print_octave_matrix(FILE* out, const double* const* rows, int n) {
  std::fputs("[", out);
  for (int i = 0; i < n; ++i) {
    std::fputs("[", out);
    for (int j = 0; j < n; ++j) std::fprintf(out, "%10.4g", rows[i][j]);
    std::fputs("];", out);
  }
  std::fputs("]\n", out);
}

void print_octave_matrix(FILE* out, const float* const* rows, int n) {
  std::fputs("[", out);
  for (int i = 0; i < n; ++i) {
    std::fputs("[", out);
    // The element is widened to double before printing, so the "%12.4f" conversion gets the type
    // it expects.
    for (int j = 0; j < n; ++j) std::fprintf(out, "%12.4f", static_cast<double>(rows[i][j]));
    std::fputs("];", out);
  }
  std::fputs("]\n\n", out);
}
