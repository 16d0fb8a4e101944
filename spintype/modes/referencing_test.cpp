// -reref: the offsets estimated on synthetic inputs whose answer is known by construction.
// Two residue types, each with CA, CB (C) and N; in each structure set their CA and CB lie far
// from the other sets' (eight standard deviations and more), the N of the two types five
// apart, so spin systems placed exactly at one set's means are explained by that set and type
// alone, and the most likely offsets are the ones the shifts were moved by.
#include "modes/referencing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "testing/test_support.h"

namespace {

// Means per set and type: CA, CB, N (ppm); deviations 0.5, 0.5, 2.0.
const double set_means[structure_count][2][3] = {
    {{55.0, 18.0, 121.0}, {65.0, 31.0, 131.0}},  // helix
    {{51.0, 21.0, 121.0}, {60.0, 35.0, 131.0}},  // strand
    {{47.0, 24.0, 121.0}, {70.0, 27.0, 131.0}},  // coil
};

struct Synthetic {
  ClassFixture classes[structure_count][2];
  StructureStats mix;
  std::vector<SpinFixture> spins;
  ClassifierData data;
};

// Fills t with the three sets (equal residue counts) and, per type, count spin systems at the
// means of set k moved by (dc, dn); with carbon_spins >= 0 only the first carbon_spins of
// them carry their CA (and none its CB).
void build(Synthetic& t, int k, int count, double dc, double dn, int carbon_spins = -1) {
  for (int set = 0; set < structure_count; ++set) {
    for (int type = 0; type < 2; ++type) {
      const double* m = set_means[set][type];
      make_class(t.classes[set][type], 0, 2, 1, {m[0], m[1], m[2]}, {0.5, 0.5, 2.0},
                 {0.05, 0.1, 0.05});
      t.classes[set][type].stats.residues = 100;
      t.mix.sets[set].sdata.push_back(t.classes[set][type].stats);
    }
    t.mix.weight[set] = {1.0 / 3.0, 1.0 / 3.0};
  }
  t.spins.resize(static_cast<std::size_t>(2 * count));
  int with_carbon = 0;
  for (int i = 0; i < 2 * count; ++i) {
    const double* m = set_means[k][i % 2];
    std::vector<double> c = {m[0] + dc, m[1] + dc};
    if (carbon_spins >= 0)
      c = with_carbon++ < carbon_spins ? std::vector<double>{m[0] + dc} : std::vector<double>{};
    make_spin(t.spins[static_cast<std::size_t>(i)], {}, c, {m[2] + dn}, -1, 2);
  }
  std::vector<SpinSystem> views;
  for (const SpinFixture& s : t.spins) views.push_back(s.spin);
  t.data = with_spin_systems(ClassifierData{}, views);
  t.data.class_count = 2;
  // The usual statistics, for spin systems without carbon shifts: the coil set's (the N means
  // are the same in every set).
  t.data.sdata = t.mix.sets[structure_coil].sdata;
}

TEST(Referencing, OffsetsOfSyntheticInputs) {
  struct Case {
    const char* name;
    int set;                  // the structure all spin systems come from
    double dc, dn;            // what their shifts were moved by, ppm
    int carbon_spins;         // spin systems with a carbon shift (-1: all, with CA and CB)
    double carbon, nitrogen;  // expected offsets, ppm
  };
  const Case cases[] = {
      {"helix-rich, referenced right", structure_helix, 0.0, 0.0, -1, 0.0, 0.0},
      {"strand-rich, referenced right", structure_strand, 0.0, 0.0, -1, 0.0, 0.0},
      {"carbons 1.5 ppm high", structure_helix, 1.5, 0.0, -1, 1.5, 0.0},
      {"carbons and nitrogens off", structure_strand, -0.8, -2.0, -1, -0.8, -2.0},
      {"nine carbon shifts: carbon offset 0", structure_coil, 1.5, 1.0, 9, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    Synthetic t;
    build(t, c.set, 6, c.dc, c.dn, c.carbon_spins);
    const ReferencingOffsets found =
        estimate_offsets(t.data, &t.mix, UnobservedType::missing, std::nullopt);
    // The search stops within reref_tolerance of the maximum.
    EXPECT_NEAR(found.carbon, c.carbon, 2 * reref_tolerance) << c.name;
    EXPECT_NEAR(found.nitrogen, c.nitrogen, 2 * reref_tolerance) << c.name;
    EXPECT_EQ(found.spin_systems, 12) << c.name;
    EXPECT_EQ(found.carbon_shifts, c.carbon_spins < 0 ? 24 : c.carbon_spins) << c.name;
    EXPECT_EQ(found.nitrogen_shifts, 12) << c.name;
  }
}

TEST(Referencing, TooFewShiftsOfBothNucleiLeaveEverythingAsItIs) {
  Synthetic t;
  build(t, structure_helix, 2, 1.5, 1.5);  // 8 carbon and 4 nitrogen shifts
  const ReferencingOffsets found =
      estimate_offsets(t.data, &t.mix, UnobservedType::missing, std::nullopt);
  EXPECT_EQ(found.carbon, 0.0);
  EXPECT_EQ(found.nitrogen, 0.0);
  EXPECT_EQ(found.carbon_shifts, 8);
  EXPECT_EQ(found.nitrogen_shifts, 4);
}

TEST(Referencing, SubtractMovesCarbonsAndNitrogensOnly) {
  SpinFixture s;
  make_spin(s, {8.3, 4.4}, {56.0, 30.0}, {120.0});
  ClassifierData data = with_spin_systems(ClassifierData{}, {s.spin});
  subtract_offsets(data, ReferencingOffsets{1.5, -0.5, 1, 2, 1});
  EXPECT_EQ(s.H, (std::vector<double>{8.3, 4.4}));
  EXPECT_EQ(s.C, (std::vector<double>{54.5, 28.5}));
  EXPECT_EQ(s.N, (std::vector<double>{120.5}));
}

}  // namespace
