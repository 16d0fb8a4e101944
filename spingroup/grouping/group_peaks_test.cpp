#include "grouping/group_peaks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "format_text.h"
#include "random_stream.h"
#include "testing/peak_sets.h"

namespace {

// A spin system as one line: H N, then each carbon it holds, then its flags.
std::string spin_text(const SpinGroup& spin) {
  std::string text = format_text("%.2f %.1f", spin.h, spin.n);
  const char* names[] = {"CA", "CB", "CA-1", "CB-1", "C", "C-1"};
  for (int l = 0; l < carbon_label_count; ++l)
    if (!std::isnan(spin.carbon[l])) text += format_text(" %s %.1f", names[l], spin.carbon[l]);
  if (spin.flags & flag_overlap) text += " overlap";
  if (spin.flags & flag_no_hsqc) text += " no-hsqc";
  if (spin.flags & flag_side_chain) text += " side-chain";
  if (spin.flags & flag_no_strip) text += " no-strip";
  return text;
}

std::vector<std::string> spin_texts(const Grouping& grouping) {
  std::vector<std::string> texts;
  for (const SpinGroup& spin : grouping.spins) texts.push_back(spin_text(spin));
  return texts;
}

using Texts = std::vector<std::string>;

// The six residues' spin systems with CA and CA-1 (HNCA, HN(CO)CA).
const Texts six_with_ca = {"8.30 121.0 CA 56.2",           "7.90 118.5 CA 52.9 CA-1 56.2",
                           "8.65 125.3 CA 61.8 CA-1 52.9", "8.10 108.9 CA 45.4 CA-1 61.8",
                           "9.05 128.2 CA 55.1 CA-1 45.4", "7.45 116.0 CA 58.6 CA-1 55.1"};

// The six residues with the fifth's amide moved to dh, dn ppm from the second's.
std::vector<TestResidue> fifth_beside_second(double dh, double dn) {
  std::vector<TestResidue> residues = six_residues();
  residues[4].h = residues[1].h + dh;
  residues[4].n = residues[1].n + dn;
  return residues;
}

}  // namespace

TEST(GroupPeaks, TheExperimentPairsDecideOwnAndPrevious) {
  // No heights: which HNCA peak is the own CA is told by the HN(CO)CA alone.
  const std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hnca, Experiment::hncoca}, six_residues(), false);
  const Grouping grouping = group_peaks(spectra, GroupingParams());
  EXPECT_EQ(spin_texts(grouping), six_with_ca);
  for (const std::vector<PeakPlace>& places : grouping.places)
    for (const PeakPlace& place : places) EXPECT_GE(place.spin, 0);
}

TEST(GroupPeaks, EveryExperimentWithHeights) {
  const std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hncacb, Experiment::cbcaconh, Experiment::hnco,
                    Experiment::hncaco},
                   six_residues());
  EXPECT_EQ(spin_texts(group_peaks(spectra, GroupingParams())),
            (Texts{"8.30 121.0 CA 56.2 CB 30.1 C 176.4",
                   "7.90 118.5 CA 52.9 CB 19.2 CA-1 56.2 CB-1 30.1 C 177.9 C-1 176.4",
                   "8.65 125.3 CA 61.8 CB 69.9 CA-1 52.9 CB-1 19.2 C 174.6 C-1 177.9",
                   "8.10 108.9 CA 45.4 CA-1 61.8 CB-1 69.9 C 174.0 C-1 174.6",
                   "9.05 128.2 CA 55.1 CB 42.3 CA-1 45.4 C 177.0 C-1 174.0",
                   "7.45 116.0 CA 58.6 CB 63.7 CA-1 55.1 CB-1 42.3 C 174.9 C-1 177.0"}));
}

TEST(GroupPeaks, OverlappingRootsShareTheirPeaksByTheBestExplanation) {
  // The second and fifth residues' amides 0.01 ppm and 0.05 ppm apart, and the second's
  // triple-resonance peaks nearer the fifth's HSQC peak than its own: the nearest root would
  // give the fifth two own CAs and the second none.
  const std::vector<TestResidue> residues = fifth_beside_second(0.01, 0.05);
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hnca, Experiment::hncoca}, residues, false);
  for (std::size_t s = 1; s < spectra.size(); ++s)
    for (SpectrumPeak& peak : spectra[s].peaks)
      if (peak.h == residues[1].h) peak.h += 0.006;
  const Grouping grouping = group_peaks(spectra, GroupingParams());
  const Texts texts = spin_texts(grouping);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1], "7.90 118.5 CA 52.9 CA-1 56.2 overlap");
  EXPECT_EQ(texts[4], "7.91 118.5 CA 55.1 CA-1 45.4 overlap");
  EXPECT_EQ(texts[0], six_with_ca[0]);
}

TEST(GroupPeaks, AnNh2PairIsSetAsideAndABackboneAmideBesideAnArtefactIsNot) {
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hncacb, Experiment::cbcaconh}, six_residues());
  // An Asn ND2's two protons, and an HSQC artefact 0.5 ppm from the Ser-like amide (7.45,
  // 116.0) at its 15N: the amide shows its own CA, so the pair is no NH2.
  spectra[0].peaks.push_back({7.52, 112.40, no_shift, 100.0});
  spectra[0].peaks.push_back({6.84, 112.45, no_shift, 100.0});
  spectra[0].peaks.push_back({6.95, 116.05, no_shift, 100.0});
  const Texts texts = spin_texts(group_peaks(spectra, GroupingParams()));
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[5], "7.45 116.0 CA 58.6 CB 63.7 CA-1 55.1 CB-1 42.3");
  EXPECT_EQ(texts[6], "7.52 112.4 side-chain");
  EXPECT_EQ(texts[7], "6.84 112.5 side-chain");
  EXPECT_EQ(texts[8], "6.95 116.0 no-strip");
}

TEST(GroupPeaks, AStripWithoutHsqcPeakBecomesARootOfItsOwn) {
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hnca, Experiment::hncoca}, six_residues(), false);
  spectra[0].peaks.erase(spectra[0].peaks.begin() + 2);
  const Texts texts = spin_texts(group_peaks(spectra, GroupingParams()));
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[5], "8.65 125.3 CA 61.8 CA-1 52.9 no-hsqc");
}

TEST(GroupPeaks, EachListsStripGoesWholeToOneRoot) {
  // Two amides 0.005 ppm 1H and 0.1 ppm 15N apart; in the HNCACB each strip lies, as a whole,
  // 0.06 ppm 15N off, nearer the other amide's HSQC peak (each list puts an amide's peaks at one
  // position of its own): peak by peak, each would go to the other root. The strips go whole,
  // each to the root whose CBCA(CO)NH peaks agree with its carbons.
  const std::vector<TestResidue> residues = fifth_beside_second(0.005, 0.1);
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hncacb, Experiment::cbcaconh}, residues);
  for (SpectrumPeak& peak : spectra[1].peaks) {
    if (peak.h == residues[1].h && peak.n == residues[1].n) {
      peak.h += 0.002;
      peak.n += 0.06;
    } else if (peak.h == residues[4].h && peak.n == residues[4].n) {
      peak.h -= 0.002;
      peak.n -= 0.06;
    }
  }
  const Texts texts = spin_texts(group_peaks(spectra, GroupingParams()));
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1], "7.90 118.5 CA 52.9 CB 19.2 CA-1 56.2 CB-1 30.1 overlap");
  EXPECT_EQ(texts[4], "7.90 118.6 CA 55.1 CB 42.3 CA-1 45.4 overlap");
}

TEST(GroupPeaks, AStripCaughtByAnotherRootWithoutItsHsqcPeakBecomesARootOfItsOwn) {
  // The fifth amide's HSQC peak not picked, its strips 0.024 ppm 1H from the second amide's:
  // within that root's tolerances, but apart from its strips in each list.
  const std::vector<TestResidue> residues = fifth_beside_second(0.024, 0.02);
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hncacb, Experiment::cbcaconh}, residues);
  spectra[0].peaks.erase(spectra[0].peaks.begin() + 4);
  const Texts texts = spin_texts(group_peaks(spectra, GroupingParams()));
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1], "7.90 118.5 CA 52.9 CB 19.2 CA-1 56.2 CB-1 30.1");
  EXPECT_EQ(texts[5], "7.92 118.5 CA 55.1 CB 42.3 CA-1 45.4 no-hsqc");
}

TEST(GroupPeaks, ReferencingOffsetsAreEstimatedAndRemoved) {
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hnca, Experiment::hncoca}, six_residues(), false);
  // The HNCA off by +0.04 ppm in 1H and -0.5 ppm in 15N (beyond the tolerances), the HN(CO)CA
  // by +0.45 ppm in 13C against the HNCA.
  for (SpectrumPeak& peak : spectra[1].peaks) {
    peak.h += 0.04;
    peak.n -= 0.5;
  }
  for (SpectrumPeak& peak : spectra[2].peaks) peak.c += 0.45;
  const Grouping grouping = group_peaks(spectra, GroupingParams());
  EXPECT_EQ(spin_texts(grouping), six_with_ca);
  EXPECT_NEAR(grouping.offsets[1].h, 0.04, 1e-9);
  EXPECT_NEAR(grouping.offsets[1].n, -0.5, 1e-9);
  EXPECT_NEAR(grouping.offsets[2].c, 0.45, 1e-9);
  EXPECT_TRUE(grouping.offsets[0].amide_reference);
  EXPECT_TRUE(grouping.offsets[1].carbon_reference);
}

TEST(GroupPeaks, TolerancesWidenToTheScatterOfTheMatchedPeaksUnlessGiven) {
  // Forty amides on a grid far apart, their HNCA and HN(CO)CA peaks' 1H scattered normally by
  // 0.025 ppm (seeded): many beyond the default tolerance of 0.03 ppm, whose three deviations
  // (0.075) the tolerance is widened to, as they need more than one and a half times it.
  std::vector<TestResidue> residues;
  for (int k = 0; k < 40; ++k)
    residues.push_back(
        {6.5 + 0.1 * (k % 20), 105.0 + 10.0 * (k / 20), 50.0 + 0.37 * k, no_shift, no_shift});
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hnca, Experiment::hncoca}, residues, false);
  RandomStream stream = random_stream(3);
  for (std::size_t s = 1; s < spectra.size(); ++s)
    for (SpectrumPeak& peak : spectra[s].peaks) peak.h += 0.025 * random_normal(stream);
  const Grouping widened = group_peaks(spectra, GroupingParams());
  EXPECT_GT(widened.params.tol_h, 0.06);
  EXPECT_LE(widened.params.tol_h, 0.09);  // three times the default at most
  EXPECT_EQ(widened.params.tol_n, 0.3);   // no scatter in 15N
  EXPECT_EQ(widened.spins.size(), 40u);
  GroupingParams given;
  given.fixed_h = true;
  const Grouping kept = group_peaks(spectra, given);
  EXPECT_EQ(kept.params.tol_h, 0.03);
  int unplaced = 0;
  for (const PeakPlace& place : kept.places[1]) unplaced += place.spin < 0;
  EXPECT_GT(unplaced, 5);  // the peaks beyond 0.03 ppm, in no strip of their own
}

TEST(GroupPeaks, StripsOfTheHncacbAloneAreReadTogether) {
  // The HNCACB alone: the third residue's i-1 peaks are a little stronger than its own (as in
  // one real strip of ten), so its strip on its own reads 52.9 and 19.2 as its CA and CB. But
  // the second residue's strip holds those as its own, and the fourth's holds 61.8 and 69.9 as
  // its i-1 pair: read together, the third strip turns.
  std::vector<Spectrum> spectra =
      test_spectra({Experiment::hsqc, Experiment::hncacb}, six_residues());
  const TestResidue third = six_residues()[2];
  const auto height_at = [&](double c) -> double& {
    for (SpectrumPeak& peak : spectra[1].peaks)
      if (peak.h == third.h && peak.n == third.n && std::fabs(peak.c - c) < 1e-9)
        return peak.height;
    throw std::logic_error("no peak at " + std::to_string(c));
  };
  height_at(52.9) = 110;
  height_at(19.2) = -90;
  const Texts texts = spin_texts(group_peaks(spectra, GroupingParams()));
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2], "8.65 125.3 CA 61.8 CB 69.9 CA-1 52.9 CB-1 19.2");
  EXPECT_EQ(texts[3], "8.10 108.9 CA 45.4 CA-1 61.8 CB-1 69.9");

  // The third strip alone (its neighbours' peaks gone) is read by its heights.
  std::vector<Spectrum> alone = spectra;
  std::vector<SpectrumPeak> kept;
  for (const SpectrumPeak& peak : alone[1].peaks)
    if (peak.h == third.h) kept.push_back(peak);
  alone[1].peaks = kept;
  alone[0].peaks = {alone[0].peaks[2]};
  EXPECT_EQ(spin_texts(group_peaks(alone, GroupingParams())),
            Texts{"8.65 125.3 CA 52.9 CB 19.2 CA-1 61.8 CB-1 69.9"});
}
