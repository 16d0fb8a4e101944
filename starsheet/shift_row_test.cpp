// Shift rows in the classic eight-column layout and with the author's residue number.
#include "shift_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string describe(const BMRB_ITEM& r) {
  char text[160];
  std::snprintf(text, sizeof text, "%d %d %s %s %s %.3f %d", r.i, r.n, r.rname3, r.aname, r.atype,
                r.cs, r.amb_code);
  return text;
}

struct Case {
  const char* line;
  bool author_listed;  // the loop header names _Residue_author_seq_code
  int converted;
  const char* stored;  // the stored row, or "" when none is stored
};

TEST(ShiftRow, StoredOnlyWhenAllSevenValuesConvert) {
  const Case cases[] = {
      {"     1   1 MET HA   H   4.35 0.02 1\n", false, 7, "1 1 MET HA H 4.350 1"},
      {"1 2 ala ha h 4.35 0.02 2\n", false, 7, "1 2 ALA ha h 4.350 2"},  // label upper-cased
      {"1 2 ALA HA H 4.35 0.02 .\n", false, 6, ""},                      // ambiguity code "."
      {"1 2 ALA HA H 4.35\n", false, 6, ""},      // no error column and no code
      {"1 2 ALA HA H . 0.02 1\n", false, 1, ""},  // no shift: rescanned, then too short
      {"1 2 ALA HA\n", false, 4, ""},
      {"\n", false, -1, ""},
      {"stop_\n", false, 0, ""},
      // The author column: the classic scan stops at 5, the second scan skips column two.
      {"1 2 2 SER H H 9.3070 0.01 1\n", false, 7, "1 2 SER H H 9.307 1"},
      {"1 20 2 SER H H 9.3070 0.01 1\n", true, 7, "1 2 SER H H 9.307 1"},
      {"1 2 2 SER H H 9.3070 0.01 .\n", true, 6, ""},  // "." codes stay unstored
      // An author column holding "." is read the same way, but only when the header lists it.
      {"1 . 1 ALA HA H 4.22 0.02 1\n", true, 7, "1 1 ALA HA H 4.220 1"},
      {"1 . 1 ALA HA H 4.22 0.02 1\n", false, 1, ""},
      // Eight columns under a header that lists the author column still read as eight.
      {"1 2 ALA HA H 4.35 0.02 1\n", true, 7, "1 2 ALA HA H 4.350 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BMRB_ITEM item{};
    std::vector<BMRB_ITEM> rows;
    EXPECT_EQ(read_shift_row(c.line, c.author_listed, item, rows), c.converted);
    if (*c.stored) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(describe(rows[0]), c.stored);
      EXPECT_EQ(rows[0].err, 0);
    } else {
      EXPECT_TRUE(rows.empty());
    }
  }
}

TEST(ShiftRow, LongTokensAreCutToTheirFields) {
  BMRB_ITEM item{};
  std::vector<BMRB_ITEM> rows;
  EXPECT_EQ(read_shift_row("7 3 S_PPTLONG H5''XYZ HEAVY 4.1 0.1 1\n", false, item, rows), 7);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_STREQ(rows[0].rname3, "S_PP");  // 4 characters
  EXPECT_STREQ(rows[0].aname, "H5''X");  // 5
  EXPECT_STREQ(rows[0].atype, "HE");     // 2
  EXPECT_FLOAT_EQ(rows[0].cs, 4.1f);
}

TEST(ShiftRow, ResidueCodeIsSetFromFiveConversionsOn) {
  BMRB_ITEM item{};
  std::vector<BMRB_ITEM> rows;
  read_shift_row("1 2 GLY HA2 H 3.9 0.1 .\n", false, item, rows);  // 6: not stored
  EXPECT_STREQ(item.rname3, "GLY");
  read_shift_row("1 2 TRP HA\n", false, item, rows);  // 4: ignored altogether
  EXPECT_STREQ(item.rname3, "GLY");
  EXPECT_TRUE(rows.empty());
}

}  // namespace
