#include "model/referencing.h"

#include <cmath>

#include <gtest/gtest.h>

#include "testing/test_protein.h"

namespace {

// Twelve residues of three types, each shift near its type's mean (test_protein.h) by a small
// deviation that alternates in sign, so that no offset is hidden in the data.
const std::vector<std::string> names = {"ALA", "SER", "GLY", "ALA", "SER", "ALA",
                                        "GLY", "SER", "ALA", "GLY", "SER", "ALA"};

std::vector<ResidueShifts> true_shifts(const ShiftStatistics& statistics) {
  std::vector<ResidueShifts> shifts;
  for (std::size_t r = 0; r < names.size(); ++r) {
    const double d = (r % 2 == 0 ? 1.0 : -1.0) * (0.2 + 0.1 * static_cast<double>(r % 3));
    double mean[4] = {0, 0, 0, std::nan("")};
    for (const AtomStatistics& a : statistics.types[aa3_index(names[r].c_str())].atoms) {
      const int i = a.atom == "H" ? 0 : a.atom == "N" ? 1 : a.atom == "CA" ? 2 : 3;
      mean[i] = a.mean;
    }
    shifts.push_back({mean[0] + d / 4, mean[1] + 2 * d, mean[2] + d, mean[3] - d});
  }
  return shifts;
}

// The spin systems of residues first .. last - 1, carbons moved by carbon and nitrogens by
// nitrogen (ppm).
std::vector<SpinSystemShifts> spins_of(const ProteinSequence& sequence, int first, int last,
                                       double carbon, double nitrogen) {
  std::vector<SpinSystemShifts> spins;
  const std::vector<ResidueShifts> shifts = true_shifts(test_statistics());
  for (int r = first; r < last; ++r) {
    SpinSystemShifts spin = cut_spin_system(sequence, shifts, r);
    for (std::vector<AtomShift>* row : {&spin.own, &spin.previous})
      for (AtomShift& shift : *row) {
        if (shift.atom == "CA" || shift.atom == "CB") shift.value += carbon;
        if (shift.atom == "N") shift.value += nitrogen;
      }
    spins.push_back(spin);
  }
  return spins;
}

TEST(Referencing, OffsetsOfSyntheticProteins) {
  const ProteinSequence sequence = test_sequence(names);
  const int count = static_cast<int>(names.size());
  struct Case {
    double carbon, nitrogen;  // moved by, ppm
  };
  for (const Case& c : {Case{0.0, 0.0}, Case{1.5, 0.0}, Case{-2.0, 1.0}}) {
    const ReferencingOffsets offsets = estimate_offsets(
        test_statistics(), nullptr, spins_of(sequence, 0, count, c.carbon, c.nitrogen), sequence,
        plain_energy());
    EXPECT_NEAR(offsets.carbon, c.carbon, 0.15) << c.carbon;
    EXPECT_NEAR(offsets.nitrogen, c.nitrogen, 0.5) << c.nitrogen;
    EXPECT_EQ(offsets.spin_systems, count);
    // CA of every residue, CB of the 9 that are not glycine; copies of the 11 before them.
    EXPECT_EQ(offsets.carbon_shifts, 12 + 9 + 11 + 8);
    EXPECT_EQ(offsets.nitrogen_shifts, 12);
  }
}

TEST(Referencing, TooFewShiftsOfANucleusKeepItsOffsetAtZero) {
  // ALA, SER, GLY: 3 N shifts; 3 CA and 2 CB own and 4 copies: 9 carbons.
  const ProteinSequence sequence = test_sequence(names);
  const ReferencingOffsets offsets = estimate_offsets(
      test_statistics(), nullptr, spins_of(sequence, 0, 3, 1.5, 3.0), sequence, plain_energy());
  EXPECT_EQ(offsets.nitrogen_shifts, 3);
  EXPECT_EQ(offsets.nitrogen, 0.0);
  EXPECT_EQ(offsets.carbon_shifts, 3 + 2 + 4);
  EXPECT_EQ(offsets.carbon, 0.0);
}

TEST(Referencing, SubtractMovesCarbonsAndNitrogensOnly) {
  SpinSystemShifts spin;
  spin.own = {{"H", 8.0}, {"N", 120.0}, {"CA", 55.0}, {"XX", 1.0}};
  spin.previous = {{"CB", 30.0}};
  std::vector<SpinSystemShifts> spins = {spin};
  ReferencingOffsets offsets;
  offsets.carbon = 1.5;
  offsets.nitrogen = -0.5;
  subtract_offsets(spins, test_statistics(), offsets);
  EXPECT_EQ(spins[0].own[0].value, 8.0);
  EXPECT_EQ(spins[0].own[1].value, 120.5);
  EXPECT_EQ(spins[0].own[2].value, 53.5);
  EXPECT_EQ(spins[0].own[3].value, 1.0);
  EXPECT_EQ(spins[0].previous[0].value, 28.5);
}

}  // namespace
