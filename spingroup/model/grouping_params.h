// The knobs of the grouping a user may set: how far a peak may lie from its amide, per
// nucleus, and the seed of the random restarts that resolve large clusters of overlapping
// amides.
#pragma once

#include <cstdint>

struct GroupingParams {
  double tol_h = 0.03;     // ppm: a peak's 1H within this of its amide's (-htol)
  double tol_n = 0.3;      // ppm: its 15N within this (-ntol)
  double tol_c = 0.3;      // ppm: two peaks of one carbon within this of each other (-ctol)
  bool fixed_h = false;    // tol_h set by the user: never widened from the peaks' scatter
  bool fixed_n = false;    // the same for tol_n
  bool fixed_c = false;    // the same for tol_c
  std::uint64_t seed = 1;  // of the random restarts (-seed)
};

// A position's deviation is taken as a third of its tolerance: a tolerance covers three
// standard deviations of a peak's scatter.
inline constexpr double deviations_per_tolerance = 3.0;

// Within one spectrum the peaks of one amide's strip share their 1H and 15N far more closely
// than the strip follows the amide's HSQC peak (a real CcpNmr project: 0.003-0.004 ppm 1H
// within a strip, 15N identical on the spectrum's grid; scripts/measure_strips.py): their
// deviation about the strip's own position is the tolerance over these.
inline constexpr double within_strip_h_per_tolerance = 8.0;
inline constexpr double within_strip_n_per_tolerance = 15.0;

// A tolerance the user did not set is widened to cover the scatter the matched peaks show when
// that needs at least widening_threshold times it, up to max_widening times it.
inline constexpr double widening_threshold = 1.5;
inline constexpr double max_widening = 3.0;
