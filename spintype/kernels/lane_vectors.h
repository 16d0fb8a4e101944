// Four doubles side by side in one vector register, for the kernels that carry four
// independent computations through the same operations (lu_lanes.cpp, quadratic_form.cpp).
// Each lane is plain IEEE double arithmetic, the same bits as the scalar code (no contraction
// into fused multiply-adds: the build has -ffp-contract=off).
//
// The helpers are always inlined: the kernels are compiled both for AVX2 and for the default
// target (target_clones), and a vector crosses a call in ymm registers in the one and in memory
// in the other, so an out-of-line helper would read garbage in an unoptimised build. Inlined,
// the ABI note GCC gives for them and for their callers does not apply: it is silenced for the
// kernel files that include this header.
#pragma once

#include <cstring>

#pragma GCC diagnostic ignored "-Wpsabi"

inline constexpr int lane_width = 4;
typedef double lane_doubles __attribute__((vector_size(lane_width * sizeof(double))));

// Vector values live in arrays of doubles (a vector type's alignment does not survive as a
// template argument, so no container of them): loaded and stored by copy.
[[gnu::always_inline]] inline lane_doubles load_lanes(const double* p) {
  lane_doubles v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void store_lanes(double* p, lane_doubles v) {
  std::memcpy(p, &v, sizeof v);
}
