// -ss: the mixture of the three sets' likelihoods, against the single-file result when the
// three sets are the same file, and against a closed form when they differ.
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

// The classify-all-modes case read with its statistics file (structure == nullptr) or with the
// three copies of it named prefix.helix, prefix.strand, prefix.coil.
void read_case(ClassifierParams& params, ClassifierData& data, std::string& atoms,
               std::string& stats, StructureStats* structure) {
  atoms = case_dir + "in/atoms.in";
  params.input_atoms_fname = atoms.data();
  if (structure != nullptr) {
    const std::string text = read_file(case_dir + "in/stats.out");
    std::string path;
    for (int k = 0; k < structure_count; ++k)
      path = write_temp_file(structure_file_name("same", k), text);
    params.structure_prefix = path.substr(0, path.size() - std::string(".coil").size());
  } else {
    stats = case_dir + "in/stats.out";
    params.shifttally_fname = stats.data();
  }
  read_class_input(params, data, structure);
  testing::internal::CaptureStderr();  // the GLU record's warning
  read_input_values(data, read_file(case_dir + "stdin"));
  testing::internal::GetCapturedStderr();
}

TEST(StructureMixture, ThreeIdenticalSetsGiveTheSingleFileResult) {
  ClassifierParams single_params, mixed_params;
  ClassifierData single, mixed;
  std::string atoms, stats, unused;
  StructureStats structure;
  read_case(single_params, single, atoms, stats, nullptr);
  read_case(mixed_params, mixed, unused, unused, &structure);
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

TEST(StructureMixture, OneShiftClosedForm) {
  // One class of one H atom (missing fraction 0.1), one spin system with the shift 4.3: under
  // set k the likelihood is 0.9 times the normal density at 4.3.
  const double means[structure_count] = {4.0, 4.6, 4.3}, sds[structure_count] = {0.5, 0.3, 0.4};
  const double weights[structure_count] = {0.5, 0.3, 0.2};
  ClassFixture sets[structure_count];
  StructureStats mix;
  for (int k = 0; k < structure_count; ++k) {
    make_class(sets[k], 1, 0, 0, {means[k]}, {sds[k]}, {0.1});
    mix.sets[k].sdata = {sets[k].stats};
    mix.weight[k] = {weights[k]};
  }
  SpinFixture spin;
  make_spin(spin, {4.3});
  ClassifierData data = with_spin_systems(ClassifierData{}, {spin.spin});
  data.class_count = 1;
  data.sdata.resize(1);
  data.class_arrays.resize(1);
  double expected = 0.0;
  for (int k = 0; k < structure_count; ++k)
    expected += weights[k] * 0.9 * normal_density(4.3, means[k], sds[k]);
  for (Mode mode : {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep}) {
    fill_mixture_probas(data, mix, mode, nullptr, UnobservedType::missing);
    EXPECT_NEAR(data.vdata[0].proba[0], expected, 1e-14 * expected) << mode_option(mode);
  }
  EXPECT_EQ(data.sdata.size(), 1u);  // data's own statistics are back in place
}

}  // namespace
