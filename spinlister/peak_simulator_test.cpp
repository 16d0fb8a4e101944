#include "peak_simulator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Five residues: MET 1 (first of its chain: no amide peak), ALA 2, ASN 3 with its side-chain
// NH2, GLY 4 (no CB) and LYS 5 (no C).
struct TinyEntry {
  std::vector<EntryPolymer> polymers{
      {{"1", "2", "3", "4", "5"}, {}, {"MET", "ALA", "ASN", "GLY", "LYS"}}};
  EntryResidues entry;
  EntryChains chains;
  TinyEntry() {
    entry.entry_id = "tiny";
    entry.residues = {
        {"1",
         "MET",
         {{"H", 'H', "8.5"},
          {"N", 'N', "121"},
          {"CA", 'C', "55.5"},
          {"CB", 'C', "32"},
          {"C", 'C', "176"}}},
        {"2",
         "ALA",
         {{"H", 'H', "8.25"},
          {"N", 'N', "123.4"},
          {"CA", 'C', "52.5"},
          {"CB", 'C', "19.1"},
          {"C", 'C', "177.5"}}},
        {"3",
         "ASN",
         {{"H", 'H', "8.4"},
          {"N", 'N', "118"},
          {"CA", 'C', "53"},
          {"CB", 'C', "38.9"},
          {"C", 'C', "175.2"},
          {"CG", 'C', "176.8"},
          {"ND2", 'N', "112.5"},
          {"HD21", 'H', "7.55"},
          {"HD22", 'H', "6.85"}}},
        {"4",
         "GLY",
         {{"H", 'H', "8.4"}, {"N", 'N', "109"}, {"CA", 'C', "45.2"}, {"C", 'C', "173.9"}}},
        {"5",
         "LYS",
         {{"H", 'H', "8.1"}, {"N", 'N', "120.5"}, {"CA", 'C', "56.3"}, {"CB", 'C', "32.9"}}},
    };
    chains = entry_chains(entry, polymers, "tiny.str");
  }
  PeakSimulation run(const std::vector<Experiment>& experiments, ErrorLevel level,
                     std::uint64_t seed = 1) const {
    return simulate_peak_lists(entry, chains, experiments, peak_error_model(level), seed);
  }
};

const std::vector<Experiment> all_experiments = {
    Experiment::hsqc,     Experiment::hnca, Experiment::hncoca, Experiment::hncacb,
    Experiment::cbcaconh, Experiment::hnco, Experiment::hncaco};

// A peak as "H C N height <- origin atoms", for a list of clean peaks sorted by text.
std::multiset<std::string> peaks_text(const PeakSimulation& s, std::size_t list) {
  std::multiset<std::string> peaks;
  const PeakList& l = s.document.peak_lists[list];
  for (std::size_t p = 0; p < l.peaks.size(); ++p) {
    std::string text;
    for (double x : l.peaks[p].position) text += nef_number_text(x) + " ";
    text += nef_number_text(l.peaks[p].height) + " <-";
    for (const PeakAtom& a : s.origins[list][p].atoms)
      text += " " + a.sequence_code + a.residue_name + ":" + a.atom_name;
    peaks.insert(text);
  }
  return peaks;
}

TEST(PeakSimulator, CleanListsHoldEveryTruePeakAtTheEntrysShifts) {
  const TinyEntry tiny;
  ASSERT_TRUE(tiny.chains.error.empty());
  const PeakSimulation s = tiny.run(all_experiments, ErrorLevel::clean);
  ASSERT_EQ(s.document.peak_lists.size(), 7u);
  // Counted by hand from the shifts: 4 amides (ALA 2 to LYS 5) and Asn 3's two NH2 protons.
  const std::map<std::string, std::size_t> expected_counts = {
      {"hsqc", 4 + 2},         {"hnca", 4 + 4}, {"hncoca", 4 + 2}, {"hncacb", 4 + 3 + 4 + 3},
      {"cbcaconh", 4 + 3 + 4}, {"hnco", 4 + 2}, {"hncaco", 3 + 4}};
  for (const PeakList& list : s.document.peak_lists)
    EXPECT_EQ(list.peaks.size(), expected_counts.at(experiment_short_name(list.experiment)))
        << list.name;
  EXPECT_EQ(peaks_text(s, 0), (std::multiset<std::string>{
                                  "8.25 123.4 1000000 <- 2ALA:H 2ALA:N",
                                  "8.4 118 1000000 <- 3ASN:H 3ASN:N",
                                  "8.4 109 1000000 <- 4GLY:H 4GLY:N",
                                  "8.1 120.5 1000000 <- 5LYS:H 5LYS:N",
                                  "7.55 112.5 600000 <- 3ASN:HD21 3ASN:ND2",
                                  "6.85 112.5 600000 <- 3ASN:HD22 3ASN:ND2",
                              }));
  // The HNCACB at GLY 4: own CA, and CA and CB (negative) of ASN 3, weaker than the own.
  std::multiset<std::string> glycine;
  for (const std::string& peak : peaks_text(s, 3))
    if (peak.find("4GLY:H") != std::string::npos) glycine.insert(peak);
  EXPECT_EQ(glycine, (std::multiset<std::string>{
                         "8.4 45.2 109 1000000 <- 4GLY:H 4GLY:CA 4GLY:N",
                         "8.4 53 109 450000 <- 4GLY:H 3ASN:CA 4GLY:N",
                         "8.4 38.9 109 -300000 <- 4GLY:H 3ASN:CB 4GLY:N",
                     }));
  // Every peak is unassigned in the list; the truth knows each amide's HSQC peak.
  for (const PeakList& list : s.document.peak_lists)
    for (const Peak& peak : list.peaks)
      for (const PeakAtom& atom : peak.assigned) EXPECT_EQ(atom.atom_name, ".");
  ASSERT_EQ(s.amides.size(), 4u);
  for (const SimulatedAmide& amide : s.amides) {
    const Peak& hsqc = s.document.peak_lists[0].peaks.at(std::stoul(amide.hsqc_peak) - 1);
    EXPECT_EQ(hsqc.position[0], amide.h);
    EXPECT_EQ(hsqc.position[1], amide.n);
  }
}

TEST(PeakSimulator, TheSameSeedGivesTheSameBytes) {
  const TinyEntry tiny;
  const PeakSimulation a = tiny.run(all_experiments, ErrorLevel::harsh, 5);
  const PeakSimulation b = tiny.run(all_experiments, ErrorLevel::harsh, 5);
  const PeakSimulation c = tiny.run(all_experiments, ErrorLevel::harsh, 6);
  EXPECT_EQ(nef_text(a.document), nef_text(b.document));
  EXPECT_EQ(peak_truth_text(a), peak_truth_text(b));
  EXPECT_NE(nef_text(a.document), nef_text(c.document));
}

TEST(PeakSimulator, HarshListsHaveExtraPeaksAndEveryPeakHasAnOrigin) {
  const TinyEntry tiny;
  const PeakSimulation clean = tiny.run(all_experiments, ErrorLevel::clean);
  const PeakSimulation harsh = tiny.run(all_experiments, ErrorLevel::harsh, 3);
  std::size_t extra = 0;
  for (std::size_t l = 0; l < harsh.document.peak_lists.size(); ++l) {
    ASSERT_EQ(harsh.origins[l].size(), harsh.document.peak_lists[l].peaks.size());
    for (const PeakOrigin& origin : harsh.origins[l]) {
      const bool made_up =
          origin.kind == PeakOriginKind::artefact || origin.kind == PeakOriginKind::noise;
      extra += made_up;
      EXPECT_EQ(origin.atoms.size(), made_up ? 0u : harsh.document.peak_lists[l].dimensions.size());
    }
  }
  EXPECT_GT(extra, 0u);
  EXPECT_NE(peak_truth_text(clean), peak_truth_text(harsh));
}

// Strips moved far and no other error: each triple-resonance list puts all the peaks of one
// amide (or side-chain proton) at one 1H and 15N, its own, while the HSQC stays at the shifts.
TEST(PeakSimulator, PeaksOfOneStripShareTheStripsPositionInEachList) {
  const TinyEntry tiny;
  PeakErrorModel model;
  model.strip_h = 0.5;
  model.strip_n = 2.0;
  const PeakSimulation s = simulate_peak_lists(tiny.entry, tiny.chains, all_experiments, model, 4);
  std::map<std::string, std::pair<double, double>> hsqc;  // 1H atom -> (H, N) of the HSQC
  for (std::size_t p = 0; p < s.document.peak_lists[0].peaks.size(); ++p) {
    const std::vector<double>& at = s.document.peak_lists[0].peaks[p].position;
    hsqc[s.origins[0][p].atoms[0].sequence_code + s.origins[0][p].atoms[0].atom_name] = {at[0],
                                                                                         at[1]};
  }
  EXPECT_EQ(hsqc["2H"], (std::pair<double, double>{8.25, 123.4}));
  EXPECT_EQ(hsqc["3HD21"], (std::pair<double, double>{7.55, 112.5}));
  std::size_t moved = 0, shared = 0;
  for (std::size_t l = 1; l < s.document.peak_lists.size(); ++l) {
    std::map<std::string, std::pair<double, double>> strip;
    for (std::size_t p = 0; p < s.document.peak_lists[l].peaks.size(); ++p) {
      const std::vector<double>& at = s.document.peak_lists[l].peaks[p].position;
      const PeakAtom& h = s.origins[l][p].atoms[0];
      const std::pair<double, double> amide{at[0], at[2]};
      const auto [first, inserted] = strip.emplace(h.sequence_code + h.atom_name, amide);
      if (!inserted) {
        EXPECT_EQ(first->second, amide) << "list " << l << ", strip " << first->first;
        ++shared;
      }
    }
    for (const auto& [atom, amide] : strip) moved += amide != hsqc[atom];
  }
  EXPECT_GT(shared, 10u);
  EXPECT_GT(moved, 20u);
}

// Each backbone peak's height by "list strip carbon" ("hncacb 3 CA-1": the CA of residue 2 in
// the strip of residue 3), the HSQC left out.
std::map<std::string, double> heights_by_strip(const PeakSimulation& s) {
  std::map<std::string, double> heights;
  for (std::size_t l = 0; l < s.document.peak_lists.size(); ++l)
    for (std::size_t p = 0; p < s.origins[l].size(); ++p) {
      const PeakOrigin& origin = s.origins[l][p];
      if (origin.kind != PeakOriginKind::backbone || origin.atoms.size() != 3) continue;
      const PeakAtom &h = origin.atoms[0], &c = origin.atoms[1];
      heights[std::string(experiment_short_name(s.document.peak_lists[l].experiment)) + " " +
              h.sequence_code + " " + c.atom_name +
              (c.sequence_code == h.sequence_code ? "" : "-1")] =
          s.document.peak_lists[l].peaks[p].height;
    }
  return heights;
}

TEST(PeakSimulator, RealisticHeightsFollowTheRealProjectsStrips) {
  // Without spread, the medians measured on the real project's strips (relative to the own CA;
  // in the CBCA(CO)NH to the CA-1), where the clean level keeps its idealised heights.
  const TinyEntry tiny;
  PeakErrorModel model;
  model.measured_heights = true;
  std::map<std::string, double> at = heights_by_strip(
      simulate_peak_lists(tiny.entry, tiny.chains,
                          {Experiment::hnca, Experiment::hncacb, Experiment::cbcaconh}, model, 1));
  EXPECT_EQ(at["hncacb 3 CA"], 1e6);
  EXPECT_EQ(at["hncacb 3 CB"], -830000);
  EXPECT_EQ(at["hncacb 3 CA-1"], 410000);
  EXPECT_EQ(at["hncacb 3 CB-1"], -320000);
  EXPECT_EQ(at["hnca 3 CA-1"], 470000);
  EXPECT_EQ(at["cbcaconh 3 CA-1"], 1e6);
  EXPECT_EQ(at["cbcaconh 3 CB-1"], 940000);
  at = heights_by_strip(tiny.run({Experiment::hncacb}, ErrorLevel::clean));
  EXPECT_EQ(at["hncacb 3 CB"], -600000);
  EXPECT_EQ(at["hncacb 3 CA-1"], 450000);

  // With the realistic spread, the i-1 CA of the HNCACB is the stronger in about a tenth of the
  // strips and the CB as strong as the CA in about a quarter, as in the project (10% and 23%);
  // harsh spreads them further.
  const auto shares = [&](ErrorLevel level) {
    int strips = 0, previous_stronger = 0, cb_pairs = 0, cb_stronger = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      at = heights_by_strip(tiny.run({Experiment::hncacb}, level, seed));
      for (const char* amide : {"2", "3", "4", "5"}) {
        const std::string strip = std::string("hncacb ") + amide;
        if (!at.count(strip + " CA")) continue;
        if (at.count(strip + " CA-1")) {
          ++strips;
          previous_stronger += at[strip + " CA-1"] > at[strip + " CA"];
        }
        if (at.count(strip + " CB")) {
          ++cb_pairs;
          cb_stronger += -at[strip + " CB"] >= at[strip + " CA"];
        }
      }
    }
    return std::pair<double, double>{double(previous_stronger) / strips,
                                     double(cb_stronger) / cb_pairs};
  };
  const auto [previous, cb] = shares(ErrorLevel::realistic);
  EXPECT_GT(previous, 0.06);
  EXPECT_LT(previous, 0.14);
  EXPECT_GT(cb, 0.18);
  EXPECT_LT(cb, 0.32);
  const auto [harsh_previous, harsh_cb] = shares(ErrorLevel::harsh);
  EXPECT_GT(harsh_previous, previous + 0.05);
  EXPECT_GT(harsh_cb, cb);
}

TEST(PeakSimulator, TruthTextAndSparkyOrder) {
  const TinyEntry tiny;
  const PeakSimulation s = tiny.run({Experiment::hsqc, Experiment::hncoca}, ErrorLevel::clean);
  const std::string truth = peak_truth_text(s);
  EXPECT_EQ(truth.substr(0, truth.find('\n') + 1),
            "# peak\tlist\tpeak_id\torigin\tchain sequence_code residue_name atom, per "
            "dimension\n");
  EXPECT_NE(truth.find("\tbackbone\tA 2 ALA H\tA 2 ALA N\n"), std::string::npos);
  EXPECT_NE(truth.find("\tside-chain\tA 3 ASN HD21\tA 3 ASN CB\tA 3 ASN ND2\n"), std::string::npos);
  EXPECT_NE(truth.find("amide\tA\t4\tGLY\t8.4\t109\t"), std::string::npos);
  const PeakList sparky = sparky_order(s.document.peak_lists[1]);
  ASSERT_EQ(sparky.dimensions.size(), 3u);
  EXPECT_EQ(sparky.dimensions[0].axis_code, "15N");
  EXPECT_EQ(sparky.dimensions[1].axis_code, "13C");
  EXPECT_EQ(sparky.dimensions[2].axis_code, "1H");
  const Peak& before = s.document.peak_lists[1].peaks[0];
  EXPECT_EQ(sparky.peaks[0].position,
            (std::vector<double>{before.position[2], before.position[1], before.position[0]}));
}

}  // namespace
