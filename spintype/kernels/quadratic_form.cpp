#include "kernels/quadratic_form.h"

#include "kernels/lane_vectors.h"

#include <cstddef>
#include <cstdint>

__attribute__((target_clones("avx2", "default"))) void form_row_sums_kept(const double* const* a_t,
                                                                          int n, const double* v,
                                                                          int first, int end,
                                                                          double* sums_after,
                                                                          int width) {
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

std::size_t forms_scratch_doubles(int n) {
  // The deviations and the row sums, n x lane_width each, and room to align them.
  return (2 * static_cast<std::size_t>(n > 0 ? n : 0) + 1) * lane_width;
}

__attribute__((target_clones("avx2", "default"))) void forms_through_matrix(
    const MatrixView& a, int n, const double* means, const double* const* values, int count,
    double* q, double* __restrict scratch) {
  if (n <= 0) {  // the empty form
    for (int t = 0; t < count; ++t) q[t] = 0.0;
    return;
  }
  // The deviations, then the row sums, n x lane_width each, from the first address of the
  // scratch aligned to a whole vector, so that no lane load or store straddles two cache
  // lines. Only this function reaches the scratch (restrict): its stores do not make the
  // loops read the matrix, the view or the vectors again.
  constexpr std::size_t lane_bytes = lane_width * sizeof(double);
  const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(scratch) % lane_bytes;
  double* dv = scratch + (lane_bytes - misaligned) % lane_bytes / sizeof(double);
  double* sv = dv + static_cast<std::size_t>(n) * lane_width;
  for (int first = 0; first < count; first += lane_width) {
    const int used = count - first < lane_width ? count - first : lane_width;
    // Lanes beyond count repeat the last vector; their results are not kept.
    const double* lane_values[lane_width];
    for (int l = 0; l < lane_width; ++l) lane_values[l] = values[first + (l < used ? l : used - 1)];
    for (int i = 0; i < n; ++i) {
      lane_doubles x;
      for (int l = 0; l < lane_width; ++l) x[l] = lane_values[l][i];
      store_lanes(dv + i * lane_width, x - means[i]);
    }
    // Row sums over the columns in increasing order, as dgemv forms them.
    const lane_doubles d0 = load_lanes(dv);
    const double* column = a.base + a.column_offset[0];
    for (int i = 0; i < n; ++i)
      store_lanes(sv + i * lane_width, 0.0 + d0 * column[i * a.row_stride]);
    for (int k = 1; k < n; ++k) {
      column = a.base + a.column_offset[k];
      const lane_doubles dk = load_lanes(dv + k * lane_width);
      for (int i = 0; i < n; ++i)
        store_lanes(sv + i * lane_width,
                    load_lanes(sv + i * lane_width) + dk * column[i * a.row_stride]);
    }
    // Then y = 0.0 + 1.0 * sums, and the dot product with the vector from 0.0, as ddot.
    lane_doubles form = lane_doubles{};
    for (int i = 0; i < n; ++i) {
      const lane_doubles y = 0.0 + 1.0 * load_lanes(sv + i * lane_width);
      form = form + y * load_lanes(dv + i * lane_width);
    }
    for (int l = 0; l < used; ++l) q[first + l] = form[l];
  }
}
