/*
 * Checks the solver against hand-worked matrices and against brute force on random ones. Results
 * are judged by total cost and by distinct columns, because ties allow more than one optimal
 * answer.
 */
#include "min_cost_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

double total(const std::vector<double>& cost, int columns, const std::vector<int>& chosen) {
  double sum = 0;
  for (std::size_t r = 0; r < chosen.size(); ++r) sum += cost[r * columns + chosen[r]];
  return sum;
}

TEST(AssignmentSolver, SquareMatrixWithAKnownOptimum) {
  // The greedy choice (row 0 takes its cheapest column 0) is not optimal here.
  const std::vector<double> cost = {1, 2, 9, 2, 9, 9, 9, 9, 1};
  // The rows are [1,2,9], [2,9,9] and [9,9,1]. Greedy gives 1+9+1 = 11, while row 0 -> 1, row 1 ->
  // 0, row 2 -> 2 gives 2+2+1 = 5, the only optimum.
  EXPECT_EQ(solve_min_cost_matching(cost, 3, 3), (std::vector<int>{1, 0, 2}));
}

TEST(AssignmentSolver, MoreColumnsThanRowsLeavesTheDearOnesFree) {
  const std::vector<double> cost = {5, 1, 7, 3, 4, 2, 8, 6};
  // Row 0 -> 1 and row 1 -> 0 cost 5; row 0 -> 3 and row 1 -> 1 cost 5 too; both optimal.
  std::vector<int> chosen = solve_min_cost_matching(cost, 2, 4);
  EXPECT_EQ(total(cost, 4, chosen), 5.0);
  EXPECT_NE(chosen[0], chosen[1]);
  EXPECT_TRUE(solve_min_cost_matching({}, 0, 3).empty());
}

TEST(AssignmentSolver, AgreesWithExhaustiveSearchOnRandomMatrices) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0.0, 20.0);
  for (int trial = 0; trial < 200; ++trial) {
    // rows runs from 1 to 5 and columns exceeds it by 0 to 2, so a trial has at most 7 columns and
    // 5040 permutations; the fixed seed makes a failing trial repeatable.
    const int rows = 1 + trial % 5, columns = rows + trial % 3;
    std::vector<double> cost(rows * columns);
    for (double& c : cost) c = value(random);
    double best = 1e300;
    std::vector<int> perm(columns);
    std::iota(perm.begin(), perm.end(), 0);
    do {  // every injective choice appears as the prefix of some permutation
      std::vector<int> prefix(perm.begin(), perm.begin() + rows);
      best = std::min(best, total(cost, columns, prefix));
    } while (std::next_permutation(perm.begin(), perm.end()));
    std::vector<int> chosen = solve_min_cost_matching(cost, rows, columns);
    std::vector<int> sorted = chosen;
    std::sort(sorted.begin(), sorted.end());
    // No two rows may share a column; after sorting, a duplicate would sit next to its twin.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << trial;
    EXPECT_NEAR(total(cost, columns, chosen), best, 1e-9) << trial;
  }
}

}  // namespace
