#include "quadratic_form.h"

#include <cstddef>
#include <cstring>
#include <vector>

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

namespace {

constexpr int form_lanes = 4;
typedef double lanes_vd __attribute__((vector_size(form_lanes * sizeof(double))));

// The helpers taking or returning vectors are always inlined: the kernels below are compiled
// both for AVX2 and for the default target (target_clones), and a vector crosses a call in
// ymm registers in the one and in memory in the other, so an out-of-line helper would read
// garbage in an unoptimised build. Inlined, the ABI note GCC gives for them does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

// Vector values live in arrays of doubles (a vector type's alignment does not survive as a
// template argument, so no container of them): loaded and stored by copy.
[[gnu::always_inline]] inline lanes_vd load_lanes(const double* p) {
  lanes_vd v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void store_lanes(double* p, lanes_vd v) { std::memcpy(p, &v, sizeof v); }

}  // namespace

__attribute__((target_clones("avx2", "default"))) void forms_through_matrix(
    const MatrixView& a, int n, const double* means, const double* const* values, int count,
    double* q) {
  if (n <= 0) {  // the empty form
    for (int t = 0; t < count; ++t) q[t] = 0.0;
    return;
  }
  std::vector<double> diff(static_cast<std::size_t>(n) * form_lanes);
  std::vector<double> sums(static_cast<std::size_t>(n) * form_lanes);
  double* dv = diff.data();
  double* sv = sums.data();
  for (int first = 0; first < count; first += form_lanes) {
    const int used = count - first < form_lanes ? count - first : form_lanes;
    // Lanes beyond count repeat the last vector; their results are not kept.
    const double* lane_values[form_lanes];
    for (int l = 0; l < form_lanes; ++l) lane_values[l] = values[first + (l < used ? l : used - 1)];
    for (int i = 0; i < n; ++i) {
      lanes_vd x;
      for (int l = 0; l < form_lanes; ++l) x[l] = lane_values[l][i];
      store_lanes(dv + i * form_lanes, x - means[i]);
    }
    // Row sums over the columns in increasing order, as dgemv forms them.
    const lanes_vd d0 = load_lanes(dv);
    const double* column = a.base + a.column_offset[0];
    for (int i = 0; i < n; ++i) store_lanes(sv + i * form_lanes, 0.0 + d0 * column[i * a.row_stride]);
    for (int k = 1; k < n; ++k) {
      column = a.base + a.column_offset[k];
      const lanes_vd dk = load_lanes(dv + k * form_lanes);
      for (int i = 0; i < n; ++i)
        store_lanes(sv + i * form_lanes,
                    load_lanes(sv + i * form_lanes) + dk * column[i * a.row_stride]);
    }
    // Then y = 0.0 + 1.0 * sums, and the dot product with the vector from 0.0, as ddot.
    lanes_vd form = lanes_vd{};
    for (int i = 0; i < n; ++i) {
      const lanes_vd y = 0.0 + 1.0 * load_lanes(sv + i * form_lanes);
      form = form + y * load_lanes(dv + i * form_lanes);
    }
    for (int l = 0; l < used; ++l) q[first + l] = form[l];
  }
}
