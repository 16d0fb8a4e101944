/*
 * Checks that offset_mode picks a dense spike out of a uniform background, and that it works on
 * one coordinate and drops an offset backed by fewer than min_offset_pairs pairs.
 */
#include "grouping/offset_mode.h"

#include <gtest/gtest.h>

#include "random_stream.h"

namespace {

// count pairs scattered uniformly over the windows.
std::vector<Difference> background(int count, double window_a, double window_b) {
  RandomStream stream = random_stream(7);
  std::vector<Difference> differences;
  for (int i = 0; i < count; ++i)
    differences.push_back(
        {window_a * (2 * random_uniform(stream) - 1), window_b * (2 * random_uniform(stream) - 1)});
  return differences;
}

}  // namespace

TEST(OffsetMode, FindsTheSpikeAmongTenTimesAsManyBackgroundPairs) {
  // Seeded, so every run draws the same background pairs.
  std::vector<Difference> differences = background(400, 0.1, 1.0);
  for (int i = 0; i < 40; ++i)
    differences.push_back({0.02 + 0.001 * (i % 5 - 2), -0.25 + 0.01 * (i % 7 - 3)});
  const OffsetMode mode = offset_mode(differences, 0.1, 1.0, 0.03, 0.3);
  EXPECT_NEAR(mode.a, 0.02, 0.002);
  EXPECT_NEAR(mode.b, -0.25, 0.02);
  // A half-tolerance box (0.03 by 0.3) is 0.009 of the 0.4 window area, so about 9 background
  // pairs join the 40 in the spike.
  EXPECT_GE(mode.pairs, 40);
}

TEST(OffsetMode, OneCoordinateAndTooFewPairs) {
  std::vector<Difference> differences = {{0.41, 0}, {0.39, 0}, {0.40, 0}, {0.42, 0},
                                         {0.38, 0}, {-1.2, 0}, {1.5, 0}};
  const OffsetMode mode = offset_mode(differences, 2.0, 0.0, 0.3, 1.0);
  EXPECT_NEAR(mode.a, 0.40, 1e-12);  // the median of the five near 0.4
  EXPECT_EQ(mode.pairs, 5);
  // Keeps 0.41, 0.39, 0.40 and 0.42: four pairs near 0.4, one short of min_offset_pairs.
  differences.resize(4);
  const OffsetMode few = offset_mode(differences, 2.0, 0.0, 0.3, 1.0);
  EXPECT_EQ(few.a, 0.0);
  EXPECT_EQ(few.pairs, 4);
}
