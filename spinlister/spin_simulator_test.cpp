#include "spin_simulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

// A six-residue protein: MET 1 (first of its chain), ALA 2, PRO 3 (no amide), GLY 4, SER 5 (no
// shift in the list: a gap) and LYS 6.
struct TinyEntry {
  std::vector<EntryPolymer> polymers{
      {{"1", "2", "3", "4", "5", "6"}, {}, {"MET", "ALA", "PRO", "GLY", "SER", "LYS"}}};
  EntryResidues entry;
  EntryChains chains;
  TinyEntry() {
    entry.entry_id = "tiny";
    entry.residues = {
        {"1", "MET", {{"H", 'H', "8.5"}, {"N", 'N', "121"}, {"CA", 'C', "55.5"}}},
        {"2",
         "ALA",
         {{"H", 'H', "8.25"},
          {"N", 'N', "123.4"},
          {"CA", 'C', "52.5"},
          {"CB", 'C', "19.1"},
          {"HB", 'H', "1.39"}}},
        {"3", "PRO", {{"CA", 'C', "63.2"}, {"CB", 'C', "32.1"}, {"CD", 'C', "50.4"}}},
        {"4",
         "GLY",
         {{"H", 'H', "8.4"},
          {"N", 'N', "109"},
          {"CA", 'C', "45.2"},
          {"HA2", 'H', "3.97"},
          {"HA3", 'H', "3.85"}}},
        {"6", "LYS", {{"H", 'H', "8.1"}, {"N", 'N', "120.5"}, {"CA", 'C', "56.3"}}},
    };
    chains = entry_chains(entry, polymers, "tiny.str");
  }
  Simulation run(const SimulationParams& params) const {
    return simulate_spin_systems(entry, chains, AtomFilter{}, params);
  }
};

// The residue (number) whose own copies a spin system carries, by spin system code.
std::map<std::string, std::string> residue_of(const Simulation& s) {
  std::map<std::string, std::string> of;
  for (const SimulatedTruth& t : s.truth) of[t.spin_system] = t.sequence_code;
  return of;
}

TEST(SpinSimulator, EveryAmideButTheFirstAndProlineGivesOneSpinSystem) {
  const TinyEntry tiny;
  ASSERT_TRUE(tiny.chains.error.empty());
  const Simulation s = tiny.run({});
  // ALA 2 (5 own, CA of MET 1), GLY 4 (5 own, CA and CB of PRO 3), LYS 6 (3 own; SER 5 has no
  // shift, so no i-1 copy): 13 own and 3 i-1 rows.
  ASSERT_EQ(s.truth.size(), 3u);
  EXPECT_EQ(s.document.shifts.size(), 16u);
  std::set<std::string> residues;
  for (const SimulatedTruth& t : s.truth) residues.insert(t.sequence_code + t.residue_name);
  EXPECT_EQ(residues, (std::set<std::string>{"2ALA", "4GLY", "6LYS"}));
  std::map<std::string, int> previous_rows;  // by residue number
  for (const NefShift& row : s.document.shifts)
    if (row.sequence_code.ends_with("-1"))
      ++previous_rows[residue_of(s).at(row.sequence_code.substr(0, row.sequence_code.size() - 2))];
  EXPECT_EQ(previous_rows, (std::map<std::string, int>{{"2", 1}, {"4", 2}}));
  // The molecular system is the whole polymer, with its ends.
  ASSERT_EQ(s.document.sequence.size(), 6u);
  EXPECT_EQ(s.document.sequence[0].linking, "start");
  EXPECT_EQ(s.document.sequence[3].linking, "middle");
  EXPECT_EQ(s.document.sequence[5].linking, "end");
  EXPECT_EQ(s.document.sequence[4].residue_name, "SER");
}

TEST(SpinSimulator, WithoutNoiseEveryCopyIsTheEntrysValue) {
  const TinyEntry tiny;
  const Simulation s = tiny.run({});
  const std::map<std::string, std::string> of = residue_of(s);
  std::map<std::string, std::string> expected = {
      {"2 HB%", "1.39"}, {"2 CA", "52.5"},   {"2 H", "8.25"},    {"2-1 CA", "55.5"},
      {"4 HA2", "3.97"}, {"4-1 CB", "32.1"}, {"4-1 CA", "63.2"}, {"6 N", "120.5"}};
  for (const NefShift& row : s.document.shifts) {
    const bool previous = row.sequence_code.ends_with("-1");
    const std::string system =
        previous ? row.sequence_code.substr(0, row.sequence_code.size() - 2) : row.sequence_code;
    const std::string key = of.at(system) + (previous ? "-1 " : " ") + row.atom_name;
    if (expected.count(key)) {
      EXPECT_EQ(row.value, expected[key]) << key;
      expected.erase(key);
    }
    EXPECT_EQ(row.chain_code, "@-");
    EXPECT_EQ(row.residue_name, ".");
  }
  EXPECT_TRUE(expected.empty());
}

TEST(SpinSimulator, DropLeavesCopiesOutAndSpinSystemsWithoutCopiesVanish) {
  const TinyEntry tiny;
  SimulationParams params;
  params.drop = 1;
  const Simulation none = tiny.run(params);
  EXPECT_TRUE(none.truth.empty());
  EXPECT_TRUE(none.document.shifts.empty());
  // A 200-residue chain of alanines, 6 own copies and 4 i-1 copies per spin system: with half
  // left out, 199 * 10 / 2 = 995 copies stay, give or take sqrt(1990 / 4) = 22.3.
  std::vector<EntryPolymer> polymers(1);
  EntryResidues entry;
  for (int i = 1; i <= 200; ++i) {
    polymers[0].numbers.push_back(std::to_string(i));
    polymers[0].labels.push_back("ALA");
    entry.residues.push_back({std::to_string(i),
                              "ALA",
                              {{"H", 'H', "8.2"},
                               {"N", 'N', "123"},
                               {"CA", 'C', "52.5"},
                               {"CB", 'C', "19"},
                               {"C", 'C', "177.5"},
                               {"HA", 'H', "4.3"}}});
  }
  const EntryChains chains = entry_chains(entry, polymers, "ala.str");
  params.drop = 0.5;
  const Simulation half = simulate_spin_systems(entry, chains, AtomFilter{}, params);
  EXPECT_NEAR(static_cast<double>(half.document.shifts.size()), 995, 112);
  // Spin systems are numbered @1.. in the order written, without gaps.
  for (std::size_t k = 0; k < half.truth.size(); ++k)
    EXPECT_EQ(half.truth[k].spin_system, "@" + std::to_string(k + 1));
}

TEST(SpinSimulator, NoiseMovesOnlyTheNucleiItIsGivenFor) {
  const TinyEntry tiny;
  SimulationParams params;
  params.noise_c = 0.5;
  const Simulation noisy = tiny.run(params);
  const Simulation exact = tiny.run({});
  // The same seed shuffles the same way: rows pair up one to one.
  ASSERT_EQ(noisy.document.shifts.size(), exact.document.shifts.size());
  for (std::size_t i = 0; i < exact.document.shifts.size(); ++i) {
    const NefShift& a = exact.document.shifts[i];
    const NefShift& b = noisy.document.shifts[i];
    ASSERT_EQ(a.atom_name, b.atom_name);
    if (a.element == "H") {
      EXPECT_EQ(a.value, b.value);
    } else {
      EXPECT_NE(a.value, b.value) << a.atom_name;
      EXPECT_EQ(b.value.size() - b.value.find('.'), 4u) << b.value;  // to 0.001 ppm
      EXPECT_LT(std::fabs(std::stod(a.value) - std::stod(b.value)), 5 * 0.5);
    }
  }
}

TEST(SpinSimulator, TheSeedDecidesEverything) {
  const TinyEntry tiny;
  SimulationParams params;
  params.noise_c = 0.2;
  params.noise_h = 0.02;
  params.drop = 0.1;
  params.seed = 12345;
  const std::string first = nef_text(tiny.run(params).document);
  EXPECT_EQ(nef_text(tiny.run(params).document), first);
  params.seed = 12346;
  EXPECT_NE(nef_text(tiny.run(params).document), first);
}

TEST(EntryChains, APolymerAndNumberingAreChosenByTheResiduesTheyHold) {
  // The shift list numbers by the author's numbering; the second polymer is another molecule.
  const std::vector<EntryPolymer> polymers = {
      {{"1", "2"}, {}, {"GLY", "GLY"}},
      {{"1", "2", "3"}, {"10", "11", "12"}, {"MET", "LYS", "ALA"}}};
  EntryResidues entry;
  entry.residues = {{"11", "LYS", {}}, {"12", "ALA", {}}, {"13", "ALA", {}}};
  const EntryChains chains = entry_chains(entry, polymers, "e.str");
  ASSERT_EQ(chains.chains.size(), 1u);
  EXPECT_EQ(chains.chains[0].polymer, &polymers[1]);
  EXPECT_EQ(chains.chains[0].numbers, &polymers[1].author_numbers);
  EXPECT_EQ(chains.chains[0].residue_at, (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(chains.warnings,
            (std::vector<std::string>{"Warning: residue 13 ALA of the shift list of 'e.str' is "
                                      "not in its polymer's sequence (left out of the NEF "
                                      "file).\n"}));
  // Two molecules of one assembly (NMR-STAR 3) become chains A and B of the same polymer.
  entry.residues = {{"2", "LYS", {}, "1"}, {"2", "LYS", {}, "2"}};
  const EntryChains dimer = entry_chains(entry, polymers, "e.str");
  ASSERT_EQ(dimer.chains.size(), 2u);
  EXPECT_EQ(dimer.chains[1].code, "B");
  EXPECT_EQ(dimer.chains[1].residue_at, (std::vector<int>{-1, 1, -1}));
  // No polymer holds the residues.
  const std::vector<EntryPolymer> no_polymer;
  EXPECT_EQ(entry_chains(entry, no_polymer, "e.str").error,
            "Error: 'e.str' holds no polymer sequence with the residues of its shift list; a NEF "
            "file needs one.\n");
}

}  // namespace
