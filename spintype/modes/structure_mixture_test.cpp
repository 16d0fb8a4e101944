// -ss: the mixture of the three sets' likelihoods, against the single-file result when the
// three sets are the same file, and against a closed form when they differ (a spin system
// without carbon shifts scored under the usual statistics).
#include "modes/structure_mixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "input/class_input.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "testing/test_support.h"

namespace {

const std::string case_dir =
    std::string(TEST_SOURCE_DIR) + "/../tests/e2e/spintype/classify-all-modes/";

// The classify-all-modes case read with its statistics file, and with structure also with the
// three copies of it named prefix.helix, prefix.strand, prefix.coil.
void read_case(ClassifierParams& params, ClassifierData& data, std::string& atoms,
               std::string& stats, StructureStats* structure) {
  atoms = case_dir + "in/atoms.in";
  params.input_atoms_fname = atoms.data();
  stats = case_dir + "in/stats.out";
  params.shifttally_fname = stats.data();
  if (structure != nullptr) {
    const std::string text = read_file(stats);
    std::string path;
    for (int k = 0; k < structure_count; ++k)
      path = write_temp_file(structure_file_name("same", k), text);
    params.structure_prefix = path.substr(0, path.size() - std::string(".coil").size());
  }
  read_class_input(params, data, structure);
  testing::internal::CaptureStderr();  // the GLU record's warning
  read_input_values(data, read_file(case_dir + "stdin"));
  testing::internal::GetCapturedStderr();
}

TEST(StructureMixture, ThreeIdenticalSetsGiveTheSingleFileResult) {
  ClassifierParams single_params, mixed_params;
  ClassifierData single, mixed;
  std::string atoms, stats, mixed_atoms, mixed_stats;
  StructureStats structure;
  read_case(single_params, single, atoms, stats, nullptr);
  read_case(mixed_params, mixed, mixed_atoms, mixed_stats, &structure);
  ASSERT_EQ(mixed.class_count, 5);
  for (int k = 0; k < structure_count; ++k)
    for (int c = 0; c < mixed.class_count; ++c) EXPECT_DOUBLE_EQ(structure.weight[k][c], 1.0 / 3.0);
  for (Mode mode : {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep}) {
    fill_probas(single, mode);
    fill_mixture_probas(mixed, structure, mode, nullptr, UnobservedType::missing);
    for (int s = 0; s < single.spin_count; ++s)
      for (int c = 0; c < single.class_count; ++c) {
        const double expected = single.vdata[s].proba[c];
        // w L + w L + w L with w = 1/3 rounded: L to a few units in the last place.
        EXPECT_NEAR(mixed.vdata[s].proba[c], expected, 4e-16 * expected)
            << mode_option(mode) << " record " << s + 1 << " class " << c;
      }
  }
}

TEST(StructureMixture, WeightsAreEachTypesResidueShares) {
  StructureStats mix;
  const int residues[structure_count][3] = {{30, 0, 5}, {10, 0, 5}, {0, 0, 10}};
  for (int k = 0; k < structure_count; ++k)
    for (int c = 0; c < 3; ++c) {
      ResidueStats r;
      r.residues = residues[k][c];
      mix.sets[k].sdata.push_back(r);
    }
  structure_weights(mix);
  EXPECT_EQ(mix.weight[structure_helix], (std::vector<double>{0.75, 0.0, 0.25}));
  EXPECT_EQ(mix.weight[structure_strand], (std::vector<double>{0.25, 0.0, 0.25}));
  EXPECT_EQ(mix.weight[structure_coil], (std::vector<double>{0.0, 0.0, 0.5}));
}

TEST(StructureMixture, OneShiftClosedForms) {
  // One class of one H atom and one C atom. A spin system with the C shift 54.3 is scored under
  // the three sets: under set k, 0.9 times the C atom's density at 54.3 times the H atom's
  // missing fraction 0.2. One with the H shift 8.3 alone is scored under the usual statistics:
  // 0.8 times the H density times the C missing fraction 0.25.
  const double means[structure_count] = {56.0, 52.5, 54.0}, sds[structure_count] = {1.5, 1.2, 2.0};
  const double weights[structure_count] = {0.5, 0.3, 0.2};
  ClassFixture sets[structure_count], usual;
  StructureStats mix;
  for (int k = 0; k < structure_count; ++k) {
    make_class(sets[k], 1, 1, 0, {8.0, means[k]}, {0.6, sds[k]}, {0.2, 0.1});
    mix.sets[k].sdata = {sets[k].stats};
    mix.weight[k] = {weights[k]};
  }
  make_class(usual, 1, 1, 0, {8.2, 54.5}, {0.5, 2.5}, {0.2, 0.25});
  SpinFixture carbon, proton;
  make_spin(carbon, {}, {54.3});
  make_spin(proton, {8.3});
  ClassifierData data = with_spin_systems(ClassifierData{}, {carbon.spin, proton.spin});
  data.class_count = 1;
  data.class_residue = {0};
  data.sdata = {usual.stats};
  data.class_arrays.resize(1);
  double mixed = 0.0;
  for (int k = 0; k < structure_count; ++k)
    mixed += weights[k] * 0.9 * normal_density(54.3, means[k], sds[k]) * 0.2;
  const double plain = 0.8 * normal_density(8.3, 8.2, 0.5) * 0.25;
  for (Mode mode : {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep}) {
    fill_mixture_probas(data, mix, mode, nullptr, UnobservedType::missing);
    EXPECT_NEAR(data.vdata[0].proba[0], mixed, 1e-14 * mixed) << mode_option(mode);
    EXPECT_NEAR(data.vdata[1].proba[0], plain, 1e-14 * plain) << mode_option(mode);
  }
  EXPECT_EQ(data.sdata[0].mean, usual.stats.mean);  // data's own statistics are back in place
}

}  // namespace
