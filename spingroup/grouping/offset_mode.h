// The most common difference among many pairs of positions: the referencing offset between two
// spectra, seen in the pairs that are one resonance among a background of pairs that are not.
// A histogram finds the mode (robust to the background), the median of the pairs near it
// gives the value.
#pragma once

#include <vector>

// A difference in one or two coordinates (b 0 when there is one).
struct Difference {
  double a = 0.0;  // ppm
  double b = 0.0;  // ppm
};

struct OffsetMode {
  double a = 0.0, b = 0.0;                // ppm; 0 when too few pairs agree
  int pairs = 0;                          // differences within half a tolerance of the mode
  double spread_a = 0.0, spread_b = 0.0;  // the scatter around the mode (its bin when too few
                                          // pairs agree for an offset): 1.4826 times the
                                          // median absolute deviation of the differences
                                          // within two tolerances of it, ppm; 0 when fewer
                                          // than min_offset_pairs
};

// Fewest pairs near the mode for an offset to be believed.
inline constexpr int min_offset_pairs = 5;

// The mode of differences that lie within +-window_a (+-window_b), found on a histogram of bins
// an eighth of the tolerances, each bin summed over half a tolerance around it with triangular
// weights; then the median, per coordinate, of the differences within half a tolerance of it,
// and again of those within half a tolerance of that median. window_b 0 for one coordinate
// (every b 0, tolerance_b any positive value). Ties go to the bin nearest 0 difference. The
// spreads tell how far the pairs that match scatter, wider than the tolerances or not.
// nearest: the differences the spreads are taken from, when not all of them (one per peak, to
// its nearest partner: the others would widen the scatter with pairs that do not match).
OffsetMode offset_mode(const std::vector<Difference>& differences, double window_a, double window_b,
                       double tolerance_a, double tolerance_b,
                       const std::vector<Difference>* nearest = nullptr);
