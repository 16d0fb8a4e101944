// Ambiguity codes of the atoms of a residue line.
#include "ambiguity.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// The record is zero-initialised, so every other slot has an empty name and flag 0, and only the
// given slot is filled.
RES_LINE_ITEM residue_with(const char* rname3, const char* aname, int flag, int slot = 0) {
  RES_LINE_ITEM r{};
  copy_text(r.rname3, rname3);
  copy_text(r.aname[slot], aname);
  r.d[slot] = flag;
  return r;
}

// The last two cases show that only three characters of the residue code are compared: "TYRX"
// matches TYR and gives 3. "GL" does not match GLY, so its HA2 gives 1 whatever the flag.
TEST_F(StartedLibrary, AmbiguityCodesFollowTheNamingRules) {
  struct Case {
    const char* residue;
    const char* atom;
    int flag;
    int code;
  } cases[] = {
      {"GLY", "HA2", 0, 2},  {"GLY", "HA2", 1, 1}, {"ALA", "HA", 0, 1},  // alpha protons
      {"LEU", "HB2", 0, 2},  {"LEU", "HB2", 1, 1}, {"VAL", "HB", 0, 1},  // beta
      {"ALA", "HB", 0, 1},   {"ILE", "HB", 0, 1},  {"THR", "HB", 0, 1},
      {"LYS", "HG2", 0, 2},  {"CYS", "HG", 0, 1},  {"LEU", "HG", 0, 1},  // gamma
      {"THR", "HG21", 0, 1}, {"SER", "HG", 0, 1},  {"VAL", "HG1", 0, 2},
      {"LEU", "HD1", 0, 2},  {"ILE", "HD1", 0, 1}, {"TRP", "HD1", 0, 1},  // delta
      {"TYR", "HD1", 0, 2},  {"TYR", "HD1", 1, 1}, {"TYR", "HE1", 0, 3},
      {"TYR", "HE2", 1, 3},  {"PHE", "HE1", 0, 2},  // epsilon
      {"ARG", "HE", 0, 1},   {"MET", "HE", 0, 1},  {"LYS", "HE2", 1, 1},
      {"LYS", "HZ", 0, 2},   {"LYS", "HZ", 1, 1},  {"TYR", "HH", 1, 1},  // zeta, eta
      {"ARG", "HH11", 0, 2}, {"GLY", "H", 0, 1},   {"ALA", "HN", 0, 9},
      {"ALA", "H1", 0, 9},  // amide and others
      {"ALA", "CA", 0, 1},   {"ASN", "ND2", 0, 1}, {"LEU", "CD1", 0, 1},
      {"SER", "OG", 0, 9},   {"MET", "SD", 1, 9},  {"ALA", "", 0, 9},
      {"TYRX", "HE1", 0, 3}, {"GL", "HA2", 0, 1},  // three characters of the code count
  };
  // Every case is placed and read at slot 0.
  for (const Case& c : cases)
    EXPECT_EQ(get_ambiguity_code(residue_with(c.residue, c.atom, c.flag), 0), c.code)
        << c.residue << " " << c.atom << " " << c.flag;
}

TEST_F(StartedLibrary, AmbiguityTraceLineAndSlotRange) {
  // Slot 30 is the last slot that is in range.
  RES_LINE_ITEM gly = residue_with("GLY", "HA3", 1, 30);
  EXPECT_EQ(get_ambiguity_code(gly, 30), 1);
  EXPECT_EQ(get_ambiguity_code(residue_with("GLY", "HA2", 0), 0), 2);
  // Each call with a slot in range writes a trace line of residue, atom and flag.
  EXPECT_EQ(new_errout(), "GLY HA3 1\nGLY HA2 0\n");
  // Outside the 31 slots: 9, and nothing is read or written.
  EXPECT_EQ(get_ambiguity_code(gly, 31), 9);
  EXPECT_EQ(get_ambiguity_code(gly, -1), 9);
  // The expected text is unchanged, showing that slots 31 and -1 added no trace line.
  EXPECT_EQ(new_errout(), "GLY HA3 1\nGLY HA2 0\n");
}

}  // namespace
