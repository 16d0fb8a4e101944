#include "min_cost_matching.h"

#include <limits>

std::vector<int> solve_min_cost_matching(const std::vector<double>& cost, int rows, int columns) {
  // Shortest augmenting paths over reduced costs; index 0 of the column arrays is a virtual
  // column that holds the row being inserted. row_of[j]: row matched to column j (1-based).
  const double infinity = std::numeric_limits<double>::infinity();
  std::vector<double> u(rows + 1, 0.0), v(columns + 1, 0.0);
  std::vector<int> row_of(columns + 1, 0), way(columns + 1, 0);
  for (int i = 1; i <= rows; ++i) {
    row_of[0] = i;
    int j0 = 0;
    std::vector<double> min_to(columns + 1, infinity);
    std::vector<bool> used(columns + 1, false);
    do {
      used[j0] = true;
      const int i0 = row_of[j0];
      double delta = infinity;
      int j1 = 0;
      for (int j = 1; j <= columns; ++j) {
        if (used[j]) continue;
        double reduced = cost[(i0 - 1) * columns + (j - 1)] - u[i0] - v[j];
        if (reduced < min_to[j]) {
          min_to[j] = reduced;
          way[j] = j0;
        }
        if (min_to[j] < delta) {
          delta = min_to[j];
          j1 = j;
        }
      }
      for (int j = 0; j <= columns; ++j) {
        if (used[j]) {
          u[row_of[j]] += delta;
          v[j] -= delta;
        } else {
          min_to[j] -= delta;
        }
      }
      j0 = j1;
    } while (row_of[j0] != 0);
    do {  // flip the augmenting path
      const int j1 = way[j0];
      row_of[j0] = row_of[j1];
      j0 = j1;
    } while (j0 != 0);
  }
  std::vector<int> column_of(rows, -1);
  for (int j = 1; j <= columns; ++j)
    if (row_of[j] != 0) column_of[row_of[j] - 1] = j - 1;
  return column_of;
}
