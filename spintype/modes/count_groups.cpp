/*
 * Orders spin-system indices by H, then C, then N shift counts, so equal counts form adjacent
 * runs; same_counts marks where one run ends.
 */
#include "modes/count_groups.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>

std::vector<int> shift_count_order(const ClassifierData& data) {
  std::vector<int> order(static_cast<std::size_t>(data.spin_count));
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps stream order within each group of equal counts.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const SpinSystem& x = data.vdata[a];
    const SpinSystem& y = data.vdata[b];
    return std::tie(x.H_num, x.C_num, x.N_num) < std::tie(y.H_num, y.C_num, y.N_num);
  });
  return order;
}

bool same_counts(const SpinSystem& x, const SpinSystem& y) {
  return x.H_num == y.H_num && x.C_num == y.C_num && x.N_num == y.N_num;
}
