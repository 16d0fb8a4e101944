/*
 * Tests place_spin_systems from end to end on small made-up proteins. Spin systems are cut from
 * known per-residue shifts in a scrambled order and placed with default energy and search
 * parameters. Each result is checked against the residue its spin system was cut from.
 */
#include "search/place_spin_systems.h"

#include <cmath>

#include <gtest/gtest.h>

#include "testing/test_protein.h"

namespace {

// NaN stands for a missing CB shift, as used for the glycine in the seed test.
const double no_cb = std::nan("");

// Eight alanines: own shifts say nothing about the order, the CA/CB copies say everything.
const std::vector<ResidueShifts> alanines = {{8.20, 123.0, 50.0, 17.0}, {8.10, 122.5, 51.6, 21.0},
                                             {8.30, 123.4, 53.2, 18.2}, {8.25, 122.8, 54.8, 20.2},
                                             {8.15, 123.2, 50.8, 19.6}, {8.22, 122.9, 53.9, 16.8},
                                             {8.18, 123.1, 52.3, 20.8}, {8.28, 122.7, 55.5, 18.0}};

// Spin systems of the given residues, in the order given.
std::vector<SpinSystemShifts> spins_of(const ProteinSequence& sequence,
                                       const std::vector<ResidueShifts>& shifts,
                                       const std::vector<int>& residues) {
  std::vector<SpinSystemShifts> spins;
  for (int r : residues) spins.push_back(cut_spin_system(sequence, shifts, r));
  return spins;
}

// No structure statistics and no progress display. The seed defaults to 1, so every test but the
// seed test draws the same streams.
std::vector<SpinOutcome> place(const ProteinSequence& sequence,
                               const std::vector<SpinSystemShifts>& spins, std::uint64_t seed = 1) {
  SearchParams search;
  search.seed = seed;
  return place_spin_systems(test_statistics(), nullptr, spins, sequence, EnergyParams{}, search,
                            nullptr);
}

// truth[s] is the residue where spin system s must land, and it must get a confidence of at least
// 0.9.
void expect_placed(const std::vector<SpinOutcome>& outcomes, const std::vector<int>& truth) {
  ASSERT_EQ(outcomes.size(), truth.size());
  for (std::size_t s = 0; s < truth.size(); ++s) {
    EXPECT_EQ(outcomes[s].residue, truth[s]) << "spin system " << s;
    EXPECT_GE(outcomes[s].confidence, 0.9) << "spin system " << s;
  }
}

TEST(PlaceSpinSystems, LinksDecideAmongResiduesOfOneType) {
  const ProteinSequence sequence = test_sequence(std::vector<std::string>(8, "ALA"));
  // Spin system s is cut from residue order[s], so order is also the expected answer. Residue 0
  // gets no spin system.
  const std::vector<int> order = {5, 2, 7, 1, 4, 6, 3};
  expect_placed(place(sequence, spins_of(sequence, alanines, order)), order);
}

TEST(PlaceSpinSystems, OneWrongPeakIsOutvoted) {
  const ProteinSequence sequence = test_sequence(std::vector<std::string>(8, "ALA"));
  const std::vector<int> order = {5, 2, 7, 1, 4, 6, 3};
  std::vector<SpinSystemShifts> spins = spins_of(sequence, alanines, order);
  // spins[4] is cut from residue 4, and the rest of the evidence must still place it despite a
  // CA-1 copy that is 6 ppm off.
  spins[4].previous[0].value += 6.0;  // residue 4's CA-1 copy picked the wrong peak
  expect_placed(place(sequence, spins), order);
}

TEST(PlaceSpinSystems, ProlinesAndChainStartsHoldNothingAndLinksStopAtChainEnds) {
  // Chain A: ALA ALA PRO ALA ALA; chain B: ALA ALA ALA. B1's shifts equal A5's, so B2's copies
  // match A5's own shifts exactly: a link across the chain end would pull B2 onto B1.
  ProteinSequence sequence = test_sequence({"ALA", "ALA", "PRO", "ALA", "ALA"}, "A");
  add_chain(sequence, test_sequence({"ALA", "ALA", "ALA"}, "B"));
  std::vector<ResidueShifts> shifts(alanines.begin(), alanines.end());
  shifts[2] = {8.0, 134.0, 63.3, 31.9};  // the proline
  shifts[5] = shifts[4];
  // No spin system is cut from residues 0 (A1), 2 (the proline) or 5 (B1). The spin system from
  // residue 6 must therefore stay there, and B1 must stay empty.
  const std::vector<int> order = {6, 3, 7, 1, 4};
  expect_placed(place(sequence, spins_of(sequence, shifts, order)), order);
}

TEST(PlaceSpinSystems, FixedSpinSystemStaysAndPullsItsSuccessor) {
  const ProteinSequence sequence = test_sequence(std::vector<std::string>(6, "ALA"));
  std::vector<SpinSystemShifts> spins = spins_of(sequence, alanines, {3, 1, 5, 4});
  SpinSystemShifts fixed = cut_spin_system(sequence, alanines, 2);
  fixed.previous.clear();  // an assigned residue lists its own shifts only
  fixed.fixed_residue = 2;
  // The fixed spin system goes first and moves every other index up by one. The expected answer is
  // therefore its residue 2, followed by 3, 1, 5, 4.
  spins.insert(spins.begin(), fixed);
  const std::vector<SpinOutcome> outcomes = place(sequence, spins);
  expect_placed(outcomes, {2, 3, 1, 5, 4});
}

TEST(PlaceSpinSystems, TheSameSeedGivesTheSameOutcome) {
  const ProteinSequence sequence = test_sequence({"ALA", "SER", "ALA", "GLY", "ALA", "SER"});
  std::vector<ResidueShifts> shifts(alanines.begin(), alanines.begin() + 6);
  shifts[1] = {8.3, 116.0, 58.5, 63.8};
  shifts[3] = {8.3, 109.0, 45.3, no_cb};
  shifts[5] = {8.4, 115.5, 58.0, 64.0};
  const std::vector<SpinSystemShifts> spins = spins_of(sequence, shifts, {4, 1, 5, 2, 3});
  // Two calls with seed 7 must agree. Confidences are compared exactly, so the search must be
  // fully repeatable for one seed.
  const std::vector<SpinOutcome> first = place(sequence, spins, 7),
                                 second = place(sequence, spins, 7);
  for (std::size_t s = 0; s < spins.size(); ++s) {
    EXPECT_EQ(first[s].residue, second[s].residue);
    EXPECT_EQ(first[s].confidence, second[s].confidence);
    EXPECT_EQ(first[s].alternatives.size(), second[s].alternatives.size());
  }
}

}  // namespace
