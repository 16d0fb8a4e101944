// -ss in the energy's own and i-1 terms: a row with a carbon shift is scored under the mixture
// of the three structure classes' statistics, each weighted by the type's share of residues.
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "model/residue_context.h"
#include "model/spin_terms.h"
#include "testing/test_protein.h"

namespace {

int type(const char* code) { return aa3_index(code); }

// Three copies of the test statistics with the given residue counts of every type.
StructureStatistics identical_sets(int helix, int strand, int coil) {
  StructureStatistics sets{test_statistics(), test_statistics(), test_statistics()};
  const int residues[structure_count] = {helix, strand, coil};
  for (int k = 0; k < structure_count; ++k)
    for (ResidueTypeStatistics& t : sets[k].types) t.residues = residues[k];
  return sets;
}

// A spin system with own and i-1 shifts of residue 2 (SER after ALA) of a small chain.
std::vector<SpinSystemShifts> one_spin() {
  const ProteinSequence sequence = test_sequence({"GLY", "ALA", "SER"});
  const std::vector<ResidueShifts> shifts = {
      {8.3, 109.5, 45.0, std::nan("")}, {8.1, 122.0, 54.0, 18.2}, {8.4, 115.0, 57.7, 64.1}};
  return {cut_spin_system(sequence, shifts, 2)};
}

TEST(StructureMixture, ThreeIdenticalSetsGiveTheSingleFileCosts) {
  const StructureStatistics sets = identical_sets(5, 3, 12);
  const ScoringModel plain = build_scoring_model(test_statistics(), one_spin(), plain_energy());
  const ScoringModel mixed =
      build_scoring_model(test_statistics(), one_spin(), plain_energy(), &sets);
  const ProteinSequence sequence = test_sequence({"GLY", "ALA", "SER"});
  const ResidueContexts plain_contexts = residue_contexts(plain, sequence);
  const ResidueContexts mixed_contexts = residue_contexts(mixed, sequence);
  ASSERT_EQ(plain_contexts.columns.size(), mixed_contexts.columns.size());
  for (std::size_t x = 0; x < plain_contexts.columns.size(); ++x)
    EXPECT_NEAR(own_context_cost(mixed, 0, mixed_contexts, static_cast<int>(x)),
                own_context_cost(plain, 0, plain_contexts, static_cast<int>(x)), 1e-12);
  for (const char* code : {"ALA", "GLY", "SER"})
    EXPECT_NEAR(previous_type_cost(mixed, 0, type(code)), previous_type_cost(plain, 0, type(code)),
                1e-12);
}

TEST(StructureMixture, OneCarbonShiftClosedForm) {
  // Alanine CA at 54.5 ppm; helix mean 54.5, strand 50.5, coil 52.5 (deviation 2, noise 0.2:
  // spread sqrt(4.04)); residues 1 : 1 : 2. Each class's cost is z^2/2 + log(spread sqrt(2 pi))
  // - log(1 - 0.005) (the smallest loss); the mixture is -log(sum of weight times exp(-cost)).
  StructureStatistics sets = identical_sets(10, 10, 20);
  const double means[structure_count] = {54.5, 50.5, 52.5};
  for (int k = 0; k < structure_count; ++k)
    for (AtomStatistics& a : sets[k].types[type("ALA")].atoms)
      if (a.atom == "CA") a.mean = means[k];
  SpinSystemShifts spin;
  spin.own = {{"CA", 54.5}};
  const ScoringModel model = build_scoring_model(test_statistics(), {spin}, plain_energy(), &sets);
  const double spread = std::sqrt(4.04);
  const double weights[structure_count] = {0.25, 0.25, 0.5};
  double sum = 0.0;
  for (int k = 0; k < structure_count; ++k) {
    const double z = (54.5 - means[k]) / spread;
    const double cost =
        z * z / 2 + std::log(spread * std::sqrt(2 * std::numbers::pi)) - std::log(0.995);
    sum += weights[k] * std::exp(-cost);
  }
  const ResidueContexts contexts = residue_contexts(model, test_sequence({"ALA"}));
  EXPECT_NEAR(own_context_cost(model, 0, contexts, 0), -std::log(sum), 1e-9);
}

TEST(StructureMixture, RowsWithoutCarbonAndTypesWithoutResiduesStayPlain) {
  // Helix means far off: a row of H and N alone, which tells no structure, and a type without
  // residues in any class are scored under the usual statistics.
  StructureStatistics sets = identical_sets(4, 4, 4);
  for (ResidueTypeStatistics& t : sets[structure_helix].types)
    for (AtomStatistics& a : t.atoms) a.mean += 10.0;
  for (int k = 0; k < structure_count; ++k) sets[k].types[type("GLY")].residues = 0;
  SpinSystemShifts no_carbon, with_carbon;
  no_carbon.own = {{"H", 8.2}, {"N", 121.0}};
  with_carbon.own = {{"H", 8.2}, {"N", 121.0}, {"CA", 47.0}};
  const std::vector<SpinSystemShifts> spins = {no_carbon, with_carbon};
  const ScoringModel plain = build_scoring_model(test_statistics(), spins, plain_energy());
  const ScoringModel mixed = build_scoring_model(test_statistics(), spins, plain_energy(), &sets);
  EXPECT_FALSE(mixes_structure(mixed, mixed.spins[0].own, type("ALA")));
  EXPECT_TRUE(mixes_structure(mixed, mixed.spins[1].own, type("ALA")));
  EXPECT_FALSE(mixes_structure(mixed, mixed.spins[1].own, type("GLY")));
  const ProteinSequence sequence = test_sequence({"ALA", "GLY"});
  const ResidueContexts plain_contexts = residue_contexts(plain, sequence);
  const ResidueContexts mixed_contexts = residue_contexts(mixed, sequence);
  for (int x = 0; x < 2; ++x)
    EXPECT_EQ(own_context_cost(mixed, 0, mixed_contexts, x),
              own_context_cost(plain, 0, plain_contexts, x));
  EXPECT_EQ(own_context_cost(mixed, 1, mixed_contexts, 1),
            own_context_cost(plain, 1, plain_contexts, 1));  // glycine
  EXPECT_NE(own_context_cost(mixed, 1, mixed_contexts, 0),
            own_context_cost(plain, 1, plain_contexts, 0));
}

TEST(StructureMixture, ShiftOutOfEveryClassCostsInfinityNotNaN) {
  // A carbon shift whose square overflows is infinitely unlikely under each class, so under
  // their mixture too; an undefined cost would make every comparison of the search false.
  const StructureStatistics sets = identical_sets(4, 4, 4);
  SpinSystemShifts spin;
  spin.own = {{"H", 8.2}, {"CA", 1e200}};
  spin.previous = {{"CA", 1e200}};
  const ScoringModel model = build_scoring_model(test_statistics(), {spin}, plain_energy(), &sets);
  const ResidueContexts contexts = residue_contexts(model, test_sequence({"ALA", "SER"}));
  EXPECT_EQ(own_context_cost(model, 0, contexts, 1), std::numeric_limits<double>::infinity());
  EXPECT_EQ(previous_type_cost(model, 0, type("ALA")), std::numeric_limits<double>::infinity());
}

}  // namespace
