// Secondary structure from shifts: the secondary shift of one residue, the window that labels
// it, and the labels of a hand-made entry harvested with -ss. Expected values are worked out by
// hand from the random-coil values ALA CA 52.5 CB 19.1, VAL CA 62.2 CB 32.9, SER CA 58.3 CB
// 63.8, GLY CA 45.1.
#include "secondary_structure.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "structure_files.h"
#include "structure_statistics.h"
#include "test_support.h"

namespace {

constexpr int ala = 0, cys = 4, gly = 7, ser = 15, val = 19;  // AA3 positions
constexpr int H = structure_helix, E = structure_strand, L = structure_coil, U = structure_unknown;

TrackedResidue residue(int segment, int seq_code, int type, std::optional<float> ca,
                       std::optional<float> cb) {
  TrackedResidue r;
  r.segment = segment;
  r.seq_code = seq_code;
  r.residue = type;
  if (ca) {
    r.ca = *ca;
    r.has_ca = true;
  }
  if (cb) {
    r.cb = *cb;
    r.has_cb = true;
  }
  return r;
}

TEST(SecondaryStructure, SecondaryShiftOfOneResidue) {
  struct Case {
    const char* name;
    TrackedResidue r;
    std::optional<double> shift;  // ppm
  };
  const Case cases[] = {
      {"CA and CB", residue(1, 1, ala, 55.5f, 18.1f), (55.5 - 52.5) - (18.1 - 19.1)},
      {"CA alone", residue(1, 1, ala, 53.5f, {}), 53.5 - 52.5},
      {"CB alone", residue(1, 1, ala, {}, 21.1f), 19.1 - 21.1},
      {"glycine", residue(1, 1, gly, 47.1f, {}), 47.1 - 45.1},
      {"strand valine", residue(1, 1, val, 60.2f, 34.9f), (60.2 - 62.2) - (34.9 - 32.9)},
      {"neither shift", residue(1, 1, ala, {}, {}), std::nullopt},
      {"cysteine", residue(1, 1, cys, 55.0f, 40.0f), std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = secondary_shift(c.r);
    ASSERT_EQ(got.has_value(), c.shift.has_value()) << c.name;
    if (got) {
      EXPECT_NEAR(*got, *c.shift, 1e-5) << c.name;  // the shifts are single precision
    }
  }
}

TEST(SecondaryStructure, WindowTakesOnlyNeighboursOfTheSameSegment) {
  // Shifts +4, +4, -4 in one segment; then a residue of the next sequence code in another
  // loop, and one two codes further on: neither is a neighbour, so each stands alone.
  const std::vector<TrackedResidue> residues = {
      residue(1, 1, ala, 55.5f, 18.1f), residue(1, 2, ala, 55.5f, 18.1f),
      residue(1, 3, val, 60.2f, 34.9f), residue(2, 4, ala, 55.5f, 18.1f),
      residue(2, 6, val, 60.2f, 34.9f), residue(2, 7, ala, {}, {}),
      residue(2, 9, ala, {}, {})};
  // 1: (4 + 4) / 2; 2: (4 + 4 - 4) / 3 = 1.33; 3: (4 - 4) / 2 = 0; 4: alone; 6: -4 and 7
  // without a shift; 7: its neighbour 6 only; 9: nothing in its window.
  EXPECT_EQ(label_residues(residues), (std::vector<int>{H, H, L, H, E, E, U}));
}

TEST(SecondaryStructure, HandMadeEntryHelixStrandCoilAndGlycine) {
  // seq type  CA    CB    secondary shift  window mean          label
  //  1  ALA  55.5  18.1   +4               (4 + 4) / 2 = 4      helix
  //  2  ALA  55.5  18.1   +4               (4 + 4 + 2) / 3      helix
  //  3  GLY  47.1         +2               (4 + 2 + 4) / 3      helix
  //  4  ALA  55.5  18.1   +4               (2 + 4 - 4) / 3      coil (the helix's end)
  //  5  VAL  60.2  34.9   -4               (4 - 4 - 4) / 3      strand
  //  6  VAL  60.2  34.9   -4               -4                   strand
  //  7  VAL  60.2  34.9   -4               (-4 - 4 + 0) / 3     strand
  //  8  SER  58.3  63.8    0               (-4 + 0 + 0) / 3     strand
  //  9  SER  58.3  63.8    0               0                    coil
  // 10  GLY  45.1          0               (0 + 0) / 2          coil
  // 11  CYS  55.0  40.0   none (cysteine)  0 (residue 10 only)  coil
  // 12  ALA  HA only      none             none                 not told
  const std::string atoms =
      "ALA HA H\nALA CA C\nALA CB C\nCYS CA C\nGLY CA C\nSER CA C\nVAL CA C\n";
  const std::string rows =
      "1 1 ALA CA C 55.5 1\n2 1 ALA CB C 18.1 1\n3 2 ALA CA C 55.5 1\n4 2 ALA CB C 18.1 1\n"
      "5 3 GLY CA C 47.1 1\n6 4 ALA CA C 55.5 1\n7 4 ALA CB C 18.1 1\n"
      "8 5 VAL CA C 60.2 1\n9 5 VAL CB C 34.9 1\n10 6 VAL CA C 60.2 1\n11 6 VAL CB C 34.9 1\n"
      "12 7 VAL CA C 60.2 1\n13 7 VAL CB C 34.9 1\n14 8 SER CA C 58.3 1\n15 8 SER CB C 63.8 1\n"
      "16 9 SER CA C 58.3 1\n17 9 SER CB C 63.8 1\n18 10 GLY CA C 45.1 1\n"
      "19 11 CYS CA C 55.0 1\n20 11 CYS CB C 40.0 1\n21 12 ALA HA H 4.3 1\n";
  TallyParams params = params_with_atoms(atoms);
  TallyData data = data_for(params);
  data.structure.on = true;
  harvest_text(data, params, loop(rows));
  const std::vector<std::vector<int>> labels = instance_labels(data);
  EXPECT_EQ(labels[ala], (std::vector<int>{H, H, L, U}));  // residues 1, 2, 4, 12
  EXPECT_EQ(labels[gly], (std::vector<int>{H, L}));        // residues 3, 10
  EXPECT_EQ(labels[val], (std::vector<int>{E, E, E}));
  EXPECT_EQ(labels[ser], (std::vector<int>{E, L}));
  EXPECT_EQ(labels[cys], (std::vector<int>{L}));

  // The helix's statistics hold residues 1 and 2 of alanine (renumbered 0 and 1) and glycine 3.
  const TallyData helix = structure_subset(data, labels, structure_helix);
  EXPECT_EQ(helix.res_count[ala], 2);
  EXPECT_EQ(helix.res_count[gly], 1);
  EXPECT_EQ(helix.res_count[val], 0);
  EXPECT_EQ(harvest_to_string(helix),
            "ALA HA H n=0 sum=0 []\n"
            "ALA CA C n=2 sum=111 [0:55.5 1:55.5 ]\n"
            "ALA CB C n=2 sum=36.2 [0:18.1 1:18.1 ]\n"
            "CYS CA C n=0 sum=0 []\n"
            "GLY CA C n=1 sum=47.1 [0:47.1 ]\n"
            "SER CA C n=0 sum=0 []\n"
            "VAL CA C n=0 sum=0 []\n");
}

}  // namespace
