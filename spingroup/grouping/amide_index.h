// Amide positions (1H, 15N) searchable by box: which roots lie within the tolerances of a peak.
// Sorted by 15N, a query scans the roots of its 15N range only.
#pragma once

#include <vector>

struct AmidePoint {
  double h = 0.0;  // ppm
  double n = 0.0;  // ppm
};

struct AmideIndex {
  std::vector<AmidePoint> points;  // as given
  std::vector<int> by_n;           // indices into points, by ascending 15N (then index)
};

AmideIndex index_amides(std::vector<AmidePoint> points);

// Indices of the points within +-dh and +-dn of (h, n), in ascending index order.
std::vector<int> amides_near(const AmideIndex& index, double h, double n, double dh, double dn);
