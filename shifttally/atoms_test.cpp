/*
 * Builds data from atom-list texts and checks each description with its AA3 position, the registry
 * and the warnings, or the exit and stderr of a refused list.
 */
#include "atoms.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

std::string descriptions(const TallyData& data) {
  std::string s;
  for (int d = 0; d < data.desc_count; ++d)
    s += data.atom_desc[d] + "@" + std::to_string(data.cs_res[d]) + ";";
  return s;
}

TEST(Atoms, DescriptionsAttachedToTheirResidueAndRegistered) {
  TallyParams params = params_with_atoms("# header\nALA HA H\nALA CB C extra\nVAL N Nx\n");
  TallyData data = data_for(params);
  // The "#" header is skipped, and "extra" and the x of "Nx" are dropped. ALA stands at position 0
  // and VAL at 19.
  EXPECT_EQ(descriptions(data), "ALA HA H@0;ALA CB C@0;VAL N N@19;");
  // Each description is found under its final index, each code under its AA3 position.
  EXPECT_EQ(*registry_find(data.registry, "ALA CB C"), 1);
  EXPECT_EQ(*registry_find(data.registry, "VAL N N"), 2);
  EXPECT_EQ(*registry_find(data.registry, "GLN"), 6);
  // 4 × 3 entries read + 40 = 52.
  EXPECT_EQ(data.registry.capacity, 4u * 3u + 40u);
}

TEST(Atoms, DuplicatesAreDroppedWithAWarningAtLevelTwo) {
  const std::string list = "ALA HB1 H\nALA HB2 H\nALA HB3 H\nALA CB C\n";
  TallyParams params = params_with_atoms(list, 1);
  testing::internal::CaptureStdout();
  TallyData data = data_for(params);
  // HB1, HB2 and HB3 all give "ALA HB H" here. The first is kept and each repeat warns. CB then
  // takes index 1, because the repeats were erased before it was registered.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Warning: type 'ALA HB H' is duplicated.\nWarning: type 'ALA HB H' is duplicated.\n");
  EXPECT_EQ(descriptions(data), "ALA HB H@0;ALA CB C@0;");
  EXPECT_EQ(*registry_find(data.registry, "ALA CB C"), 1);

  // Warnings are at level 2, so verbosity 1 prints none.
  params.verbosity = 1;
  testing::internal::CaptureStdout();
  data_for(params);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(AtomsDeathTest, RefusedLists) {
  struct Refusal {
    const char* name;
    std::string list;
    int verbosity;
    const char* stderr_text;
  };
  // An unknown code exits 1 even when verbosity 0 prints nothing. A header without "#" is read as
  // the code "Amino".
  const Refusal refusals[] = {
      {"column header without #", "Amino Atom Atom\nALA HA H\n", 2,
       "^Error: unknown amino acid 'Amino'.\n$"},
      {"lower-case code", "ala HA H\n", 1, "^Error: unknown amino acid 'ala'.\n$"},
      {"unknown code, quiet", "XXX HA H\n", 0, "^$"},
      {"only comments", "# a b c\n#\n", 0,
       "^Error: there is no atom types to analyse in file '.*cs.in'.\n$"},
      {"interleaved residues", "ALA HA H\nGLY HA2 H\nALA CB C\n", 1,
       "^Error: the atoms of amino acid 'ALA' are not listed together in file '.*cs.in'.\n$"},
  };
  for (const Refusal& r : refusals) {
    TallyParams params = params_with_atoms(r.list);
    params.verbosity = r.verbosity;
    EXPECT_EXIT(data_for(params), testing::ExitedWithCode(1), r.stderr_text) << r.name;
  }
}

TEST(Atoms, InterleavingThatDisappearsWithTheDuplicatesIsAccepted) {
  TallyParams params = params_with_atoms("ALA HA H\nGLY HA2 H\nALA HA H\n");
  testing::internal::CaptureStdout();
  TallyData data = data_for(params);
  testing::internal::GetCapturedStdout();
  // The repeated "ALA HA H" is dropped before the check, so ALA's rows stand together; GLY is at
  // 7.
  EXPECT_EQ(descriptions(data), "ALA HA H@0;GLY HA2 H@7;");
}

TEST(AtomsDeathTest, MissingAtomListIsAGuardedOpen) {
  TallyParams params;
  init_parameters(params);
  params.in_fname = "/nonexistent/cs.in";
  TallyData data;
  EXPECT_EXIT(get_atoms_to_analyse(params, data), testing::ExitedWithCode(1),
              "^shifttally: at line [0-9]+ in get_atoms_to_analyse\nUnable to open file "
              "'/nonexistent/cs.in'\n$");
}

}  // namespace
