#include "terms/assignment_sum.h"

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
  std::vector<unsigned char> placed(states, 0);  // shifts in each mask
  for (std::size_t mask = 1; mask < states; ++mask) placed[mask] = placed[mask >> 1] + (mask & 1);
  sum[0] = 1.0;
  for (int j = 0; j < w.n_atoms; ++j) {
    const double free = w.free_factor[static_cast<std::size_t>(j)];
    const double* held = w.held.data() + j;  // held[i * n_atoms]: shift i on atom j
    for (std::size_t mask = states; mask-- > 0;) {
      // After j + 1 atoms at most j + 1 shifts are placed: larger masks are still 0. A mask
      // that the atoms left cannot complete never reaches the result, and only such masks
      // read it, so it is left as it stands.
      if (placed[mask] > j + 1 || placed[mask] + (w.n_atoms - 1 - j) < w.rows) continue;
      double value = sum[mask] * free;
      for (std::size_t rest = mask; rest != 0; rest &= rest - 1) {
        const int i = __builtin_ctzll(rest);
        const double factor = held[static_cast<std::size_t>(i) * w.n_atoms];
        if (factor != 0.0) value += sum[mask ^ (std::size_t{1} << i)] * factor;
      }
      sum[mask] = value;
    }
  }
  return sum[states - 1];
}

double assignment_sum_steps(int m, int n) {
  return static_cast<double>(n) * m * std::ldexp(1.0, m);
}
