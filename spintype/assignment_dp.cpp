#include "assignment_dp.h"

#include <cmath>
#include <cstddef>

void reset_weights(AssignmentWeights& w, int rows, int n_atoms) {
  w.rows = rows;
  w.n_atoms = n_atoms;
  w.held.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(n_atoms), 0.0);
  w.free_factor.assign(static_cast<std::size_t>(n_atoms), 1.0);
}

double assignment_sum(const AssignmentWeights& w) {
  if (w.rows > w.n_atoms) return 0.0;
  const std::size_t states = std::size_t{1} << w.rows;
  // sum[mask]: over the atoms seen so far, the weighted count of ways in which exactly the
  // shifts of mask are placed. Atom j either stays free or takes one shift of mask that was
  // not yet placed; masks are visited downwards, so sum[mask without i] is still the value
  // from before atom j when mask is updated, and one array is enough.
  std::vector<double> sum(states, 0.0);
  sum[0] = 1.0;
  for (int j = 0; j < w.n_atoms; ++j) {
    const double free = w.free_factor[static_cast<std::size_t>(j)];
    // After j + 1 atoms at most j + 1 shifts are placed: larger masks are still 0.
    for (std::size_t mask = states; mask-- > 0;) {
      if (__builtin_popcountll(mask) > j + 1) continue;
      double value = sum[mask] * free;
      for (int i = 0; i < w.rows; ++i) {
        if ((mask >> i & 1U) == 0) continue;
        const double held = w.held[static_cast<std::size_t>(i) * w.n_atoms + j];
        if (held != 0.0) value += sum[mask ^ (std::size_t{1} << i)] * held;
      }
      sum[mask] = value;
    }
  }
  return sum[states - 1];
}

double assignment_sum_steps(int m, int n) { return static_cast<double>(n) * m * std::ldexp(1.0, m); }
