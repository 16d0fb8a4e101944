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

__attribute__((target_clones("avx2", "default"))) void form_row_sums_kept(
    const double* const* a_t, int n, const double* v, int first, int end,
                        double* sums_after, int width) {
  for (int k = first; k < end; ++k) {
    const double* __restrict column = a_t[k];
    const double* __restrict in = sums_after + static_cast<std::size_t>(k) * width;
    double* __restrict out = sums_after + static_cast<std::size_t>(k + 1) * width;
    const double vk = v[k];
    if (k == 0) {
      for (int i = 0; i < n; ++i) out[i] = 0.0 + vk * column[i];
    } else {
      for (int i = 0; i < n; ++i) out[i] = in[i] + vk * column[i];
    }
  }
}
