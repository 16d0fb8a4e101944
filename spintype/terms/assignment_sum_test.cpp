#include "terms/assignment_sum.h"

#include <gtest/gtest.h>

namespace {

TEST(AssignmentDp, CountsOneToOneMapsWhenEveryFactorIsOne) {
  // n!/(n-m)! maps of m shifts to n atoms; none when m > n; one (empty) when m = 0.
  struct Case {
    int m, n;
    double count;
  } cases[] = {{0, 0, 1}, {0, 4, 1},  {1, 1, 1},      {1, 5, 5},       {2, 3, 6},
               {3, 3, 6}, {3, 5, 60}, {5, 10, 30240}, {6, 10, 151200}, {4, 3, 0}};
  for (const Case& c : cases) {
    AssignmentWeights w;
    reset_weights(w, c.m, c.n);
    for (double& h : w.held) h = 1.0;
    EXPECT_EQ(assignment_sum(w), c.count) << c.m << " of " << c.n;
  }
}

TEST(AssignmentDp, ForbiddenPairsAreLeftOut) {
  // Shift i may not go to atom i: the derangements of 3 (2) and of 4 (9).
  for (const auto& [n, derangements] : {std::pair{3, 2.0}, std::pair{4, 9.0}}) {
    AssignmentWeights w;
    reset_weights(w, n, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) w.held[i * n + j] = i == j ? 0.0 : 1.0;
    EXPECT_EQ(assignment_sum(w), derangements) << n;
  }
}

TEST(AssignmentDp, WeightsOfTwoShiftsOnThreeAtoms) {
  // Every map leaves one atom free: sum over the six maps of held * held * free.
  AssignmentWeights w;
  reset_weights(w, 2, 3);
  const double a[2][3] = {{2, 3, 5}, {7, 11, 13}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) w.held[i * 3 + j] = a[i][j];
  w.free_factor = {0.5, 0.25, 0.125};
  const double expected =
      2 * 11 * 0.125 + 2 * 13 * 0.25 + 3 * 7 * 0.125 + 3 * 13 * 0.5 + 5 * 7 * 0.25 + 5 * 11 * 0.5;
  EXPECT_DOUBLE_EQ(assignment_sum(w), expected);
}

TEST(AssignmentDp, WithoutShiftsEveryAtomIsFree) {
  AssignmentWeights w;
  reset_weights(w, 0, 3);
  w.free_factor = {0.5, 0.25, 0.125};
  EXPECT_EQ(assignment_sum(w), 0.5 * 0.25 * 0.125);
}

TEST(AssignmentDp, StepsOfTheProgramming) {
  EXPECT_EQ(assignment_sum_steps(0, 3), 0.0);
  EXPECT_EQ(assignment_sum_steps(3, 5), 5 * 3 * 8.0);
  EXPECT_EQ(assignment_sum_steps(10, 13), 13 * 10 * 1024.0);
}

}  // namespace
