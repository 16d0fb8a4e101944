#include "quadratic_form.h"

#include <cstddef>

void form_row_sums(const double* const* a, int n, const double* v, int first, int end,
                   const double* in, double* out) {
  for (int i = 0; i < n; ++i) {
    const double* row = a[i];
    double temp = first == 0 ? 0.0 : in[i];
    for (int j = first; j < end; ++j) temp += v[j] * row[j];
    out[i] = temp;
  }
}

void form_row_sums_kept(const double* const* a, int n, const double* v, int first, int end,
                        double* sums_after, int width) {
  const double* in = sums_after + static_cast<std::size_t>(first) * width;
  for (int i = 0; i < n; ++i) {
    const double* row = a[i];
    double temp = first == 0 ? 0.0 : in[i];
    double* out = sums_after + static_cast<std::size_t>(first + 1) * width + i;
    for (int j = first; j < end; ++j, out += width) {
      temp += v[j] * row[j];
      *out = temp;
    }
  }
}

double form_from_row_sums(const double* sums, const double* v, int n) {
  double q = 0.0;
  for (int i = 0; i < n; ++i) {
    const double y = 0.0 + 1.0 * sums[i];
    q += y * v[i];
  }
  return q;
}
