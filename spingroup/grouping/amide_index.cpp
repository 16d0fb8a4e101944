/*
 * Sorts the amide points by 15N once, so that a box query binary-searches the lower 15N edge,
 * walks forward to the upper one, and filters by 1H.
 */
#include "grouping/amide_index.h"

#include <algorithm>
#include <cmath>

AmideIndex index_amides(std::vector<AmidePoint> points) {
  AmideIndex index;
  index.points = std::move(points);
  for (std::size_t i = 0; i < index.points.size(); ++i) index.by_n.push_back(static_cast<int>(i));
  std::sort(index.by_n.begin(), index.by_n.end(), [&](int a, int b) {
    const double na = index.points[a].n, nb = index.points[b].n;
    // Equal 15N values fall back to the point index, so the order does not depend on the sort's
    // handling of ties.
    return na != nb ? na < nb : a < b;
  });
  return index;
}

std::vector<int> amides_near(const AmideIndex& index, double h, double n, double dh, double dn) {
  std::vector<int> near;
  auto first = std::lower_bound(index.by_n.begin(), index.by_n.end(), n - dn,
                                [&](int i, double value) { return index.points[i].n < value; });
  // Both box edges are inclusive: a point exactly n + dn away in 15N or dh away in 1H is returned.
  for (auto it = first; it != index.by_n.end() && index.points[*it].n <= n + dn; ++it)
    if (std::fabs(index.points[*it].h - h) <= dh) near.push_back(*it);
  // The scan yields 15N order; sorting returns the indices in point order, as the header promises.
  std::sort(near.begin(), near.end());
  return near;
}
