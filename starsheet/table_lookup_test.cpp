// Table lookups, random-coil values, run-control reference values and the row printer.
#include "table_lookup.h"

#include <gtest/gtest.h>

#include "coilkit.h"
#include "test_support.h"

namespace {

using TableLookup = StartedLibrary;

TEST_F(TableLookup, PropertyRowsBySelector) {
  EXPECT_STREQ(get_restab_item(1, "+")->rname3, "NTR");
  EXPECT_STREQ(get_restab_item(1, "W")->rname3, "TRP");
  EXPECT_STREQ(get_restab_item(3, "GLY")->rname1, "G");
  EXPECT_STREQ(get_restab_item(3, "HOHX")->rname3, "HOH");  // three characters compared
  EXPECT_STREQ(get_restab_item(7, "X")->rname3, "PMS");     // any other selector: one letter
  EXPECT_STREQ(get_xala__item(3, "PRO")->rname3, "PRO");
  EXPECT_EQ(new_errout(), "");
}

using TableLookupDeathTest = StartedLibrary;

TEST_F(TableLookupDeathTest, MissingEntryReportsAndAborts) {
  // A forked child shares the open diagnostic file, so its last words can be read here.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_DEATH(get_restab_item(3, "XYZ"), "");
  EXPECT_DEATH(get_x_ala_item(1, "B"), "");
  // The child wrote the reason to the same file before it aborted.
  EXPECT_EQ(new_errout(), "\n not found entry for 'XYZ' \n\n not found entry for 'B' \n");
}

TEST_F(TableLookup, AtomShiftsOfTheDefaultRunControlFile) {
  struct Case {
    int coltype;
    char row;
    float value;
  } cases[] = {{4, 'e', 0.03f},  {1, 'e', 0.05f},  {2, 'e', 0.01f}, {9, 'e', 0.03f},
               {10, 'e', 0.20f}, {16, 'e', 0.20f}, {0, 'e', 0},     {17, 'e', 0},
               {1, 'r', 0},      {11, 'x', 0},     {3, 'q', 0}};
  for (const Case& c : cases)
    EXPECT_EQ(get_atom_shift(c.coltype, c.row), c.value) << c.coltype << c.row;
  cs_ref_shifts.dCO = 1.25f;  // any row letter but 'e' and 'x' selects the rc row
  EXPECT_EQ(get_atom_shift(10, 'r'), 1.25f);
  EXPECT_EQ(get_atom_shift(10, 'z'), 1.25f);
}

TEST_F(TableLookup, RandomCoilValuesBySubstring) {
  struct Case {
    const char* rname1;
    const char* aname;
    float value;
    const char* message;
  } cases[] = {
      {"g", "HA3", 3.96f, ""},
      {"a", "N", 123.8f, ""},
      {"A", "CB", 19.1f, ""},
      {"g", "HA", 3.96f, "#? mismatch in atomnames 'HA' 'HA2' \n"},
      {"P", "H", 4.42f, "#? mismatch in atomnames 'H' 'HA' \n"},  // proline has no amide H
      {"N", "HD2", 7.59f, "#? mismatch in atomnames 'HD2' 'HD21' \n"},
      {"R", "NE", 0, ""},   // value "-"
      {"A", "HB2", 0, ""},  // no such atom
      {"B", "H", 0, ""},    // empty slot
      {"1", "H", 0, ""},    // not a letter: refused
      {"", "H", 0, ""},
  };
  for (const Case& c : cases) {
    std::size_t before = errout_text().size();
    EXPECT_FLOAT_EQ(get_rcoil_val25(c.rname1, c.aname), c.value) << c.rname1 << c.aname;
    EXPECT_EQ(errout_text().substr(before), c.message) << c.rname1 << c.aname;
  }
}

TEST(PrintBMRBitem, FixedWidthLineWithPlaceholders) {
  MemoryStream out;
  BMRB_ITEM row{12, 5, "ALA", "HA", "H", 4.35f, 0, 1};
  printBMRBitem(out.fp, row);
  EXPECT_EQ(out.text(), "        12    5   ALA  HA    H    4.350   0.000  1  \n");

  MemoryStream none;
  BMRB_ITEM empty{1, 2, "GLY", "HA2", "H", 0, 0, 0};
  printBMRBitem(none.fp, empty);
  EXPECT_EQ(none.text(), "         1    2   GLY  HA2   H    @       @      @ \n");

  MemoryStream zero;
  BMRB_ITEM zero_code1{1, 2, "GLY", "HA2", "H", 0, 0, 1};
  printBMRBitem(zero.fp, zero_code1);
  EXPECT_EQ(zero.text(), "         1    2   GLY  HA2   H    0.000   0.000  1  \n");
}

}  // namespace
