#include "model/spin_terms.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "testing/test_protein.h"

namespace {

SpinSystemShifts spin(std::vector<AtomShift> own, std::vector<AtomShift> previous = {}) {
  SpinSystemShifts s;
  s.own = std::move(own);
  s.previous = std::move(previous);
  return s;
}

int type(const char* code) { return aa3_index(code); }

// Hand values: ALA CA 52.5 +- 2 with 0.2 ppm noise, spread sqrt(4.04); the smallest loss 0.005;
// u = 1 / (2 sqrt(2 pi e)), the typical CA density (every test type has CA with deviation 2).
constexpr double own_ala_ca_54_5 = 2.117122925965;  // z^2/2 + log(spread sqrt(2 pi)) - log(0.995)
constexpr double missing_cost = 5.298317366548;     // -log(0.005)
constexpr double no_source_copy = 5.107817987319;   // -log(0.05 u)

TEST(SpinTerms, OwnShiftAgainstType) {
  const ScoringModel model =
      build_scoring_model(test_statistics(), {spin({{"CA", 54.5}})}, plain_energy());
  EXPECT_NEAR(own_type_cost(model, 0, type("ALA")), own_ala_ca_54_5, 1e-9);
}

TEST(SpinTerms, MissingAtomCountsOnlyWhenMeasuredSomewhere) {
  // Spin 1 lacks CB while spin 0 shows that CB was measured: evidence against ALA, none against
  // GLY, which has no CB. Without any CB in the input the absence says nothing.
  const ScoringModel with_cb = build_scoring_model(
      test_statistics(), {spin({{"CA", 52.5}, {"CB", 19.0}}), spin({{"CA", 54.5}})},
      plain_energy());
  EXPECT_NEAR(own_type_cost(with_cb, 1, type("ALA")), own_ala_ca_54_5 + missing_cost, 1e-9);
  const ScoringModel without_cb =
      build_scoring_model(test_statistics(), {spin({{"CA", 54.5}})}, plain_energy());
  EXPECT_NEAR(own_type_cost(without_cb, 0, type("ALA")), own_ala_ca_54_5, 1e-9);
}

TEST(SpinTerms, ShiftOfAnAtomTheTypeLacksCostsTheForeignPrice) {
  const ScoringModel model =
      build_scoring_model(test_statistics(), {spin({{"CA", 45.3}, {"CB", 19.0}})}, plain_energy());
  const double ca_at_mean = 0.5 * std::log(2 * std::numbers::pi * 4.04) - std::log(0.995);
  EXPECT_NEAR(own_type_cost(model, 0, type("GLY")), ca_at_mean + plain_energy().foreign_atom_cost,
              1e-9);
}

TEST(SpinTerms, AtomTheStatisticsLeaveOutIsNoEvidence) {
  // The atom list names SER CB but the statistics file has no row for it: a CB shift then costs
  // SER what a shift of no known type costs (-log of the typical CB density 1 / (2 sqrt(2 pi e))
  // from the deviation of 2 ppm of ALA and PRO, the types scoring CB), not the foreign price.
  ShiftStatistics statistics = test_statistics();
  for (AtomStatistics& atom : statistics.types[type("SER")].atoms)
    if (atom.atom == "CB") atom.has_row = false;
  const ScoringModel model =
      build_scoring_model(statistics, {spin({{"CA", 58.5}, {"CB", 19.0}})}, plain_energy());
  const ScoringModel without_cb =
      build_scoring_model(statistics, {spin({{"CA", 58.5}})}, plain_energy());
  const double cb_background = std::log(std::sqrt(2 * std::numbers::pi * std::numbers::e * 4.0));
  EXPECT_NEAR(own_type_cost(model, 0, type("SER")),
              own_type_cost(without_cb, 0, type("SER")) + cb_background, 1e-9);
}

TEST(SpinTerms, LinkOfTwoCopiesAndOfAWrongPeak) {
  // Copies 0.2 ppm apart: -log[0.95 N(0.2; 0, 0.2 sqrt 2) + 0.05 u] = -0.048412550596; a copy
  // 10 ppm off costs about -log(0.05 u), whatever the distance.
  const ScoringModel model = build_scoring_model(
      test_statistics(),
      {spin({{"CA", 54.7}}), spin({{"CA", 60.0}}, {{"CA", 54.5}}), spin({{"CA", 70.0}})},
      plain_energy());
  EXPECT_NEAR(link_cost(model, 1, 0), -0.048412550596, 1e-9);
  EXPECT_NEAR(link_cost(model, 1, 2), no_source_copy, 1e-9);
}

TEST(SpinTerms, CopiesWithoutSourceAtAChainStart) {
  const ScoringModel model = build_scoring_model(
      test_statistics(), {spin({{"CA", 54.7}}, {{"CA", 54.5}}), spin({{"CA", 50.0}})},
      plain_energy());
  EXPECT_NEAR(previous_type_cost(model, 0, no_predecessor), no_source_copy, 1e-9);
  EXPECT_EQ(previous_type_cost(model, 1, no_predecessor), 0.0);  // no copies: no evidence
  EXPECT_EQ(link_cost(model, 1, 0), 0.0);
}

}  // namespace
