/*
 * Checks sequence matching on hand-built spin systems. It covers residue_cost as minus the log of
 * a spin system's share of a residue's class, and match_to_sequence picking the placement of spin
 * systems on sequence positions with the lowest total cost. It also checks the text that
 * print_sequence_matching writes. Each test builds its data through Spins, whose rows of
 * likelihoods become spin systems in stream order, and reads places back through positions.
 */
#include "sequence/sequence_matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "testing/test_support.h"

namespace {

// Spin systems with given likelihoods for the first class_count classes (A, R, D, ...).
struct Spins {
  // A deque keeps each fixture at its address while more are appended, so the proba pointer set
  // below stays valid in the copies held by vdata.
  std::deque<SpinFixture> f;
  std::vector<SpinSystem> vdata;
  ClassifierData data;
  Spins(int class_count, std::vector<std::vector<double>> probas, std::vector<int> known = {}) {
    for (std::size_t s = 0; s < probas.size(); ++s) {
      f.emplace_back();
      // Spin system s takes known[s] as its known class; spin systems past the end of known are
      // unknown (-1).
      const int res_class = s < known.size() ? known[s] : -1;
      make_spin(f.back(), {8.0}, {}, {}, res_class, class_count);
      f.back().proba = probas[s];
      f.back().spin.proba = f.back().proba.data();
      vdata.push_back(f.back().spin);
    }
    data.class_count = class_count;
    // Class c stands for residue c in code order, so classes 0, 1, 2 are A, R, D.
    for (int c = 0; c < class_count; ++c) data.class_residue.push_back(c);
    data.spin_count = static_cast<int>(vdata.size());
    data.vdata = vdata;
  }
};

std::vector<int> positions(const std::vector<SequencePlace>& places) {
  std::vector<int> p;
  for (const SequencePlace& place : places) p.push_back(place.position);
  return p;
}

TEST(SequenceAssignment, CostIsMinusLogShareOrAFiniteStandIn) {
  // Spin system 0 has likelihoods 3, 1, 0 summing to 4, so its shares are 0.75 for A and 0.25 for
  // R; spin system 2 is known as class 1, R.
  Spins t(3, {{3.0, 1.0, 0.0}, {0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}}, {-1, -1, 1});
  const SpinSystem& unknown = t.vdata[0];
  EXPECT_DOUBLE_EQ(residue_cost(t.data, unknown, 'A'), -std::log(0.75));
  EXPECT_DOUBLE_EQ(residue_cost(t.data, unknown, 'R'), -std::log(0.25));
  EXPECT_EQ(residue_cost(t.data, unknown, 'D'), zero_share_cost);     // share 0
  EXPECT_EQ(residue_cost(t.data, unknown, 'G'), zero_share_cost);     // no class in the atom list
  EXPECT_EQ(residue_cost(t.data, t.vdata[1], 'A'), zero_share_cost);  // nothing fits
  EXPECT_EQ(residue_cost(t.data, t.vdata[2], 'R'), 0.0);  // known ARG: its own type is free
  EXPECT_EQ(residue_cost(t.data, t.vdata[2], 'D'), zero_share_cost);
}

TEST(SequenceAssignment, BestTotalRatherThanEachSpinSystemsBest) {
  // Both prefer A; giving A to the second one costs -log .4 - log .9 = 1.02, the other way
  // -log .6 - log .1 = 2.81.
  Spins t(2, {{0.6, 0.4}, {0.9, 0.1}});
  const std::vector<SequencePlace> places = match_to_sequence(t.data, "AR");
  // Place k belongs to spin system k, and its share is that spin system's share of the residue it
  // was given.
  EXPECT_EQ(positions(places), (std::vector<int>{1, 0}));
  EXPECT_DOUBLE_EQ(places[0].share, 0.4);
  EXPECT_DOUBLE_EQ(places[1].share, 0.9);
}

TEST(SequenceAssignment, UnassignedSlots) {
  struct Case {
    const char* name;
    int class_count;
    std::vector<std::vector<double>> probas;
    std::vector<int> known;
    const char* residues;
    std::vector<int> expected;
  } cases[] = {
      {"more spin systems than residues: the best fit takes it",
       2,
       {{0.5, 0.5}, {0.9, 0.1}, {0.2, 0.8}},
       {},
       "A",
       {-1, 0, -1}},
      {"a spin system that fits no residue stays out",
       3,
       {{0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
       {},
       "AR",
       {-1, 0}},
      {"a spin system with no share at all stays out", 2, {{0.0, 0.0}}, {}, "AR", {-1}},
      {"a known type claims a residue of its type",
       2,
       {{1.0, 1.0}, {0.3, 0.7}},
       {1, -1},
       "AR",
       {1, 0}},
      {"a known type without a residue of its type stays out", 2, {{1.0, 1.0}}, {1}, "AA", {-1}},
      {"an empty sequence assigns nothing", 2, {{0.5, 0.5}, {0.9, 0.1}}, {}, "", {-1, -1}},
      {"no spin system", 2, {}, {}, "AR", {}},
      {"same type: positions in stream order",
       2,
       {{0.8, 0.2}, {0.9, 0.1}, {0.7, 0.3}},
       {},
       "ARAA",
       {0, 2, 3}},
  };
  for (const Case& c : cases) {
    Spins t(c.class_count, c.probas, c.known);
    EXPECT_EQ(positions(match_to_sequence(t.data, c.residues)), c.expected) << c.name;
  }
}

TEST(SequenceAssignment, BlockLinesForUnknownTypesOnly) {
  Spins t(2, {{1.0, 1.0}, {0.3, 0.7}, {0.0, 0.0}}, {1, -1, -1});
  testing::internal::CaptureStdout();
  print_sequence_matching(t.data, "AR");
  print_sequence_matching(t.data, "");
  Spins known(2, {{1.0, 1.0}}, {1});
  print_sequence_matching(known.data, "AR");
  // Spin system numbers and positions print from 1. Spin system 2 gets A at position 0 because the
  // known R one claims R, and spin system 3 has no share. Known spin systems get no line, so a set
  // of only known ones prints just the header.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "# Sequence assignment (spin system: residue, its position in the sequence, share)\n"
            "#   2: A    1 (0.30)\n"
            "#   3: unassigned\n"
            "# Sequence assignment (spin system: residue, its position in the sequence, share)\n"
            "#   2: unassigned\n"
            "#   3: unassigned\n"
            "# Sequence assignment (spin system: residue, its position in the sequence, share)\n");
}

}  // namespace
