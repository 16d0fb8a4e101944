/*
 * Estimates a two-coordinate offset as the heaviest bin of a histogram of differences, with each
 * bin summed with triangular weights over half a tolerance around it. That bin's centre is then
 * refined by two rounds of medians over the differences within half a tolerance of it. The spreads
 * are median absolute deviations around the refined centre, taken from the nearest list when one
 * is given. Axis maps a ppm difference to a bin index, with bin half standing for zero difference.
 */
#include "grouping/offset_mode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Eight bins per tolerance, so the smoothing radius of four bins below covers half a tolerance.
constexpr int bins_per_tolerance = 8;

struct Axis {
  double bin = 1.0;  // ppm
  int half = 0;      // bins on each side of 0
  int count() const { return 2 * half + 1; }
  // Rounds to the nearest bin: with tolerance 0.03 (bin 0.00375) and window 0.1 (half 27), a
  // difference of 0.02 gives lround(5.33) = 5, index 32, whose centre is 0.01875.
  int index(double value) const { return static_cast<int>(std::lround(value / bin)) + half; }
  double centre(int i) const { return (i - half) * bin; }
};

Axis make_axis(double window, double tolerance) {
  Axis axis;
  axis.bin = tolerance / bins_per_tolerance;
  // A zero window gives a single bin, so in a one-coordinate call every b of 0 lands in bin 0.
  axis.half = window > 0.0 ? static_cast<int>(std::ceil(window / axis.bin)) : 0;
  return axis;
}

// Takes its values by copy, so sorting leaves the caller's vector as it was; both uses here pass
// at least one value.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

}  // namespace

OffsetMode offset_mode(const std::vector<Difference>& differences, double window_a, double window_b,
                       double tolerance_a, double tolerance_b,
                       const std::vector<Difference>* nearest) {
  const Axis x = make_axis(window_a, tolerance_a), y = make_axis(window_b, tolerance_b);
  std::vector<int> counts(static_cast<std::size_t>(x.count()) * y.count(), 0);
  for (const Difference& d : differences) {
    // Differences outside the windows stay out of the histogram, but the median rounds below still
    // consider them.
    if (std::fabs(d.a) > window_a || std::fabs(d.b) > window_b) continue;
    const int i = x.index(d.a), j = y.index(d.b);
    if (i >= 0 && i < x.count() && j >= 0 && j < y.count()) ++counts[i * y.count() + j];
  }
  const int rx = window_a > 0.0 ? bins_per_tolerance / 2 : 0;
  const int ry = window_b > 0.0 ? bins_per_tolerance / 2 : 0;
  long best = -1;
  int best_i = x.half, best_j = y.half, best_distance = 0;
  for (int i = 0; i < x.count(); ++i)
    for (int j = 0; j < y.count(); ++j) {
      // Triangular weights: a plateau of equal sums has its peak in the middle.
      long sum = 0;
      for (int u = std::max(0, i - rx); u <= std::min(x.count() - 1, i + rx); ++u)
        for (int v = std::max(0, j - ry); v <= std::min(y.count() - 1, j + ry); ++v)
          sum += static_cast<long>(counts[u * y.count() + v]) * (rx + 1 - std::abs(u - i)) *
                 (ry + 1 - std::abs(v - j));
      const int distance = std::abs(i - x.half) + std::abs(j - y.half);
      // Equal sums go to the bin with the smaller Manhattan distance from the zero bin, so an
      // empty histogram ends on the zero bin and the centre starts at 0.
      if (sum > best || (sum == best && distance < best_distance)) {
        best = sum;
        best_i = i;
        best_j = j;
        best_distance = distance;
      }
    }
  // The median of the differences near the mode, twice: the second centred on the first.
  double centre_a = x.centre(best_i), centre_b = y.centre(best_j);
  std::size_t near = 0;
  for (int round = 0; round < 2; ++round) {
    std::vector<double> near_a, near_b;
    for (const Difference& d : differences)
      if (std::fabs(d.a - centre_a) <= 0.5 * tolerance_a &&
          std::fabs(d.b - centre_b) <= 0.5 * tolerance_b) {
        near_a.push_back(d.a);
        near_b.push_back(d.b);
      }
    near = near_a.size();
    // With nothing near the current centre, that centre stands and pairs is 0.
    if (near == 0) break;
    centre_a = median(near_a);
    centre_b = median(near_b);
  }
  OffsetMode mode;
  mode.pairs = static_cast<int>(near);
  // Below min_offset_pairs the offset stays 0, but centre_a and centre_b still anchor the spreads.
  if (mode.pairs >= min_offset_pairs) {
    mode.a = centre_a;
    mode.b = centre_b;
  }
  std::vector<double> deviations_a, deviations_b;
  // The spread window is two tolerances wide, so a scatter wider than the tolerance is still
  // measured instead of being cut off at it.
  for (const Difference& d : nearest != nullptr ? *nearest : differences)
    if (std::fabs(d.a - centre_a) <= 2.0 * tolerance_a &&
        std::fabs(d.b - centre_b) <= 2.0 * tolerance_b) {
      deviations_a.push_back(std::fabs(d.a - centre_a));
      deviations_b.push_back(std::fabs(d.b - centre_b));
    }
  // The median absolute deviation of a normal scatter is 0.6745 of its deviation.
  if (deviations_a.size() >= static_cast<std::size_t>(min_offset_pairs)) {
    mode.spread_a = median(deviations_a) / 0.6745;
    mode.spread_b = median(deviations_b) / 0.6745;
  }
  return mode;
}
