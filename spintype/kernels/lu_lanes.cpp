#include "kernels/lu_lanes.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "diagnostics.h"
#include "kernels/lane_vectors.h"
#include "messages.h"

namespace {

constexpr int lanes_n = lu_lane_count;
static_assert(lanes_n == lane_width, "one matrix per lane of a vector register");
typedef lane_doubles vd;
typedef long long vm __attribute__((vector_size(lanes_n * sizeof(long long))));

// The helpers taking or returning vectors are always inlined (lane_vectors.h says why).

// |x| of every lane, by clearing the sign bit, as std::fabs does.
[[gnu::always_inline]] inline vd magnitude(vd x) {
  vm bits;
  std::memcpy(&bits, &x, sizeof x);
  bits &= ~(vm{} + std::numeric_limits<long long>::min());
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

[[gnu::always_inline]] inline bool any(vm m) {
  long long all = 0;
  for (int l = 0; l < lanes_n; ++l) all |= m[l];
  return all != 0;
}

inline std::size_t at(int n, int i, int k) {
  return (static_cast<std::size_t>(i) * n + k) * lanes_n;
}

// lu_matrix_decomposition on every lane: the threshold of step i is the magnitude in place when
// the step begins, and every later row above it is exchanged with row i, in scan order. Lanes
// exchange whole rows where the reference exchanges index entries; the row a factor row was
// taken from follows in index.
__attribute__((target_clones("avx2", "default"))) void factor_lanes(double* a, double* index,
                                                                    double* sign, int n) {
  vd s = vd{} + 1.0;
  for (int i = 0; i < n; ++i) store_lanes(index + static_cast<std::size_t>(i) * lanes_n, vd{} + i);
  for (int i = 0; i < n; ++i) {
    const vd threshold = magnitude(load_lanes(a + at(n, i, i)));
    for (int j = i + 1; j < n; ++j) {
      const vm exceeds = magnitude(load_lanes(a + at(n, j, i))) > threshold;
      if (!any(exceeds)) continue;
      for (int k = 0; k < n; ++k) {
        const vd x = load_lanes(a + at(n, i, k)), y = load_lanes(a + at(n, j, k));
        store_lanes(a + at(n, i, k), exceeds ? y : x);
        store_lanes(a + at(n, j, k), exceeds ? x : y);
      }
      double* index_i = index + static_cast<std::size_t>(i) * lanes_n;
      double* index_j = index + static_cast<std::size_t>(j) * lanes_n;
      const vd x = load_lanes(index_i), y = load_lanes(index_j);
      store_lanes(index_i, exceeds ? y : x);
      store_lanes(index_j, exceeds ? x : y);
      s = exceeds ? -s : s;
    }
    const vd p = load_lanes(a + at(n, i, i));
    if (any(p == vd{})) fail("%s", msg_singular);
    for (int j = i + 1; j < n; ++j) {
      const vd multiplier = load_lanes(a + at(n, j, i)) / p;
      store_lanes(a + at(n, j, i), multiplier);
      for (int k = i + 1; k < n; ++k)
        store_lanes(a + at(n, j, k),
                    load_lanes(a + at(n, j, k)) - multiplier * load_lanes(a + at(n, i, k)));
    }
  }
  store_lanes(sign, s);
}

// Columns of the solves taken together: held in registers while a row receives all its
// subtractions, instead of going through memory after each one.
constexpr int chunk = 4;

// Forward phase of row i, columns p0..p0+C-1 (factor order). Column p of row j is zero beyond
// j, so the subtractions of rows j < p0 are left out; those of rows p0..i-1 run for all C
// columns, where the ones the reference skips subtract l * (+0), which changes nothing.
template <int C>
[[gnu::always_inline]] inline void forward_chunk(const double* a, double* work, int n, int i,
                                                 int p0) {
  vd acc[C];
  for (int c = 0; c < C; ++c) acc[c] = vd{} + (p0 + c == i ? 1.0 : 0.0);
  for (int j = p0; j < i; ++j) {
    const vd l = load_lanes(a + at(n, i, j));
    for (int c = 0; c < C; ++c) acc[c] = acc[c] - l * load_lanes(work + at(n, j, p0 + c));
  }
  for (int c = 0; c < C; ++c) store_lanes(work + at(n, i, p0 + c), acc[c]);
}

// Back phase of row i, columns p0..p0+C-1: the subtractions of rows i+1..n-1 in order, then the
// division by the pivot.
template <int C>
[[gnu::always_inline]] inline void back_chunk(const double* a, double* work, int n, int i, int p0) {
  vd acc[C];
  for (int c = 0; c < C; ++c) acc[c] = load_lanes(work + at(n, i, p0 + c));
  for (int j = i + 1; j < n; ++j) {
    const vd u = load_lanes(a + at(n, i, j));
    for (int c = 0; c < C; ++c) acc[c] = acc[c] - u * load_lanes(work + at(n, j, p0 + c));
  }
  const vd pivot = load_lanes(a + at(n, i, i));
  for (int c = 0; c < C; ++c) store_lanes(work + at(n, i, p0 + c), acc[c] / pivot);
}

// The solves of the inverse on every lane, as lu_kernels.cpp does them for one matrix with
// finite multipliers: columns in factor order, the forward phase left of the diagonal only.
// Each element goes through the same subtractions in the same order; only the columns are
// visited in chunks.
__attribute__((target_clones("avx2", "default"))) void solve_lanes(const double* a, double* work,
                                                                   int n) {
  for (int i = 0; i < n; ++i) {
    int p0 = 0;
    for (; p0 + chunk <= i + 1; p0 += chunk) forward_chunk<chunk>(a, work, n, i, p0);
    switch (i + 1 - p0) {
      case 3:
        forward_chunk<3>(a, work, n, i, p0);
        break;
      case 2:
        forward_chunk<2>(a, work, n, i, p0);
        break;
      case 1:
        forward_chunk<1>(a, work, n, i, p0);
        break;
      default:
        break;
    }
    for (int p = i + 1; p < n; ++p) store_lanes(work + at(n, i, p), vd{});
  }
  for (int i = n - 1; i >= 0; --i) {
    int p0 = 0;
    for (; p0 + chunk <= n; p0 += chunk) back_chunk<chunk>(a, work, n, i, p0);
    switch (n - p0) {
      case 3:
        back_chunk<3>(a, work, n, i, p0);
        break;
      case 2:
        back_chunk<2>(a, work, n, i, p0);
        break;
      case 1:
        back_chunk<1>(a, work, n, i, p0);
        break;
      default:
        break;
    }
  }
}

// Lanes with a multiplier that is not finite (there a product with zero is not zero, and only
// the dense solve gives the reference's bits).
__attribute__((target_clones("avx2", "default"))) unsigned lanes_with_infinite_multipliers(
    const double* a, int n) {
  vm infinite = vm{};
  const vd largest = vd{} + std::numeric_limits<double>::max();
  for (int i = 1; i < n; ++i)
    for (int j = 0; j < i; ++j) infinite |= ~(magnitude(load_lanes(a + at(n, i, j))) <= largest);
  unsigned mask = 0;
  for (int l = 0; l < lanes_n; ++l)
    if (infinite[l] != 0) mask |= 1u << l;
  return mask;
}

// sign times the sum of ln|u| over the diagonal of lane l, each negative element flipping the
// sign: signed_log_determinant of lu_kernels.cpp.
double lane_log_determinant(const LuLanes& lanes, int l) {
  double s = lanes.sign[l];
  double log_sum = 0.0;
  for (int i = 0; i < lanes.n; ++i) {
    const double u = lanes.a[at(lanes.n, i, i) + l];
    if (u < 0) {
      s = -s;
      log_sum += std::log(-u);
    } else {
      log_sum += std::log(u);
    }
  }
  return s * log_sum;
}

}  // namespace

void alloc_lu_lanes(LuLanes& lanes, int n) {
  lanes.n = n;
  const std::size_t size = static_cast<std::size_t>(n) * n * lanes_n;
  lanes.a.assign(size > 0 ? size : lanes_n, 0.0);
  lanes.work.assign(size > 0 ? size : lanes_n, 0.0);
  lanes.index.assign(static_cast<std::size_t>(n > 0 ? n : 1) * lanes_n, 0.0);
  lanes.sign.assign(lanes_n, 1.0);
}

void load_lu_lane(LuLanes& lanes, int l, const double* const* m) {
  for (int i = 0; i < lanes.n; ++i)
    for (int k = 0; k < lanes.n; ++k) lanes.a[at(lanes.n, i, k) + l] = m[i][k];
}

unsigned decompose_lu_lanes(LuLanes& lanes, int used, double* half_log_det) {
  const int n = lanes.n;
  for (int l = used; l < lanes_n; ++l)
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) lanes.a[at(n, i, k) + l] = i == k ? 1.0 : 0.0;
  factor_lanes(lanes.a.data(), lanes.index.data(), lanes.sign.data(), n);
  const unsigned undone = lanes_with_infinite_multipliers(lanes.a.data(), n) & ((1u << used) - 1);
  solve_lanes(lanes.a.data(), lanes.work.data(), n);
  for (int l = 0; l < used; ++l)
    if (!(undone & (1u << l))) half_log_det[l] = 0.5 * lane_log_determinant(lanes, l);
  return undone;
}

MatrixView lu_lane_inverse(const LuLanes& lanes, int l, std::size_t* column_offset) {
  // Column p of the solves is column index[p] of the inverse.
  for (int p = 0; p < lanes.n; ++p) {
    const auto column =
        static_cast<std::size_t>(lanes.index[static_cast<std::size_t>(p) * lanes_n + l]);
    column_offset[column] = static_cast<std::size_t>(p) * lanes_n + l;
  }
  return MatrixView{lanes.work.data(), static_cast<std::size_t>(lanes.n) * lanes_n, column_offset};
}
