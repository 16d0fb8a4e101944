#include "sequence/sequence_prior.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/test_support.h"

namespace {

TEST(SequencePrior, CountsInReportOrder) {
  const std::array<int, aa_count> counts = residue_counts("AARAGGW");
  EXPECT_EQ(counts[0], 3);   // A
  EXPECT_EQ(counts[1], 1);   // R
  EXPECT_EQ(counts[7], 2);   // G
  EXPECT_EQ(counts[17], 1);  // W
  int total = 0;
  for (int c : counts) total += c;
  EXPECT_EQ(total, 7);
}

TEST(SequencePrior, OnlyTheTwentyUpperCaseLettersCount) {
  // A terminating zero, a lower-case letter and letters naming no standard residue.
  const std::array<int, aa_count> counts = residue_counts(std::string("A\0aBJOUXZV", 11));
  EXPECT_EQ(counts[0], 1);   // A
  EXPECT_EQ(counts[19], 1);  // V
  int total = 0;
  for (int c : counts) total += c;
  EXPECT_EQ(total, 2);
}

TEST(SequencePrior, EachClassWeighsItsCountPlusATenth) {
  // Classes A, R, D; the sequence holds A three times, R once, D never (G has no class here).
  SpinFixture unknown, known;
  make_spin(unknown, {8.0}, {}, {}, -1, 3);
  make_spin(known, {8.0}, {}, {}, 2, 3);
  unknown.proba = {2.0, 1.0, 1.0};
  known.proba = {0.5, 0.0, 4.0};
  std::vector<SpinSystem> vdata = {unknown.spin, known.spin};
  ClassifierData data;
  data.class_count = 3;
  data.class_residue = {0, 1, 2};
  data.spin_count = 2;
  data.vdata = vdata;
  apply_sequence_prior(data, "AARAGG");
  EXPECT_DOUBLE_EQ(unknown.proba[0], 6.2);
  EXPECT_DOUBLE_EQ(unknown.proba[1], 1.1);
  EXPECT_DOUBLE_EQ(unknown.proba[2], 0.1);
  EXPECT_DOUBLE_EQ(known.proba[0], 1.55);
  EXPECT_EQ(known.proba[1], 0.0);
  EXPECT_DOUBLE_EQ(known.proba[2], 0.4);
}

}  // namespace
