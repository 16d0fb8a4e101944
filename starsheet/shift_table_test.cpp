// The header and residue lines of the shift table, and the row lines on errout.
#include "shift_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The atom type is the atom name's first letter, and the ambiguity code defaults to 1.
BMRB_ITEM row(int i, int n, const char* rname3, const char* aname, float cs, int amb = 1) {
  BMRB_ITEM r{};
  r.i = i;
  r.n = n;
  copy_text(r.rname3, rname3);
  copy_text(r.aname, aname);
  copy_text(r.atype, std::string(1, aname[0]));
  r.cs = cs;
  r.amb_code = amb;
  return r;
}

TEST(ShiftTable, ShiftsAbove13ppmGetTwoDecimals) {
  struct Case {
    float cs;
    const char* text;
  } cases[] = {{13.0f, "13.000"},  {13.01f, "13.01"},   {123.8f, "123.80"},
               {8.24f, "8.240"},   {0.0f, "0.000"},     {-1.5f, "-1.500"},
               {174.9f, "174.90"}, {12.999f, "12.999"}, {1234.5f, "1234.50"}};
  // The cut is strictly above 13, so 13.0 keeps three decimals while 13.01 gets two.
  for (const Case& c : cases) EXPECT_EQ(format_shift(c.cs), c.text) << c.cs;
}

TEST(ShiftTable, AlphaProtonsShareTheFirstHaColumn) {
  std::vector<std::string> ha_first = {"H", "HA", "C"};
  EXPECT_EQ(find_column(ha_first, "HA"), 1);
  EXPECT_EQ(find_column(ha_first, "HA2"), 1);
  EXPECT_EQ(find_column(ha_first, "HA3"), 1);
  EXPECT_EQ(find_column(ha_first, "H"), 0);
  EXPECT_EQ(find_column(ha_first, "HB2"), -1);
  EXPECT_EQ(find_column(ha_first, "CA"), -1);
  // With HA2 listed before HA, every alpha name, HA included, goes to the HA2 column.
  std::vector<std::string> ha2_first = {"H", "HA2", "HA", "C"};
  EXPECT_EQ(find_column(ha2_first, "HA"), 1);  // the HA column never gets a value
  EXPECT_EQ(find_column(ha2_first, "HA3"), 1);
  EXPECT_EQ(find_column(ha2_first, "C"), 3);
  // With no column beginning "HA", an alpha name gets -1 and goes to Others.
  EXPECT_EQ(find_column({"H"}, "HA"), -1);
}

class TableWriting : public StartedLibrary {
 protected:
  // The table is written into a memory stream so that the whole text can be compared.
  std::string table(const std::vector<BMRB_ITEM>& rows, const std::vector<std::string>& columns) {
    MemoryStream out;
    write_table(out.fp, rows, columns);
    return out.text();
  }
};

TEST_F(TableWriting, ResidueLinesFillColumnsAndOthers) {
  std::vector<BMRB_ITEM> rows = {
      row(1, 1, "GLY", "H", 8.33f),  row(2, 1, "GLY", "HA2", 3.96f), row(3, 1, "GLY", "HA3", 3.96f),
      row(4, 1, "GLY", "C", 174.9f), row(5, 1, "GLY", "CA", 45.1f),  row(6, 2, "ALA", "H", 8.24f),
      row(7, 2, "ALA", "HA", 4.32f), row(8, 2, "ALA", "HB", 1.39f),  row(9, 2, "ALA", "CB", 19.1f),
  };
  // Glycine's HA2 and HA3 both land in HA, joined by a comma. A column without values shows "-",
  // and HB, which has no column, goes to Others as name:value;.
  EXPECT_EQ(table(rows, {"H", "HA", "C", "CA", "CB"}),
            "ResNum\tH\tHA\tC\tCA\tCB\tOthers\n"
            "G1  \t8.330\t3.960,3.960\t174.90\t45.10\t-\t\n"
            "A2  \t8.240\t4.320\t-\t-\t19.10\tHB:1.390;\n");
  // One row line per row, in the fixed-width layout.
  std::string lines = new_errout();
  // The sixth field is the residue index from get_rname3i (6 for GLY), written directly before the
  // atom type.
  EXPECT_EQ(lines.substr(0, lines.find('\n') + 1), "1    1    GLY  H      6H      8.330  1\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 9);
}

TEST_F(TableWriting, UnknownResiduesPrintAsAlanineAndAreReported) {
  std::vector<BMRB_ITEM> rows = {row(1, 1, "HOH", "H1", 4.7f, 0), row(2, 1, "HOH", "H2", 4.7f, 0),
                                 row(3, 1234, "DT", "H6", 7.39f)};
  // An unknown code gets index 0, so its label takes slot 0's letter, A. With no columns, every
  // shift goes to Others.
  EXPECT_EQ(table(rows, {}),
            "ResNum\tOthers\n"
            "A1  \tH1:4.700;H2:4.700;\n"
            "A1234\tH6:7.390;\n");
  // The unknown-code line comes once per row, not once per residue.
  EXPECT_EQ(new_errout(),
            "#!! unknown 3rname: 'HOH' \n"
            "1    1    HOH  H1     0H      4.700  0\n"
            "#!! unknown 3rname: 'HOH' \n"
            "2    1    HOH  H2     0H      4.700  0\n"
            "#!! unknown 3rname: 'DT' \n"
            "3    1234 DT   H6     0H      7.390  1\n");
}

TEST_F(TableWriting, RepeatedAtomsJoinAndAResidueEndsWhereTheNumberChanges) {
  std::vector<BMRB_ITEM> rows = {row(1, 7, "SER", "HB2", 3.8f), row(2, 7, "SER", "HB2", 3.9f),
                                 row(3, 7, "SER", "HG", 5.1f),  row(4, 7, "SER", "HG", 5.2f),
                                 row(5, 8, "SER", "HB2", 4.0f), row(6, 7, "SER", "HB2", 3.7f)};
  // Only a change from one row's residue number to the next ends a residue, so returning to 7
  // after 8 starts a new line. Repeated HG shifts in Others are appended as separate pairs.
  EXPECT_EQ(table(rows, {"HB2"}),
            "ResNum\tHB2\tOthers\n"
            "S7  \t3.800,3.900\tHG:5.100;HG:5.200;\n"
            "S8  \t4.000\t\n"
            "S7  \t3.700\t\n");
}

TEST_F(TableWriting, ColumnsAndTextsGrowWithTheData) {
  // More than 32 columns, and column and Others texts far beyond 511 characters.
  std::vector<std::string> columns;
  std::vector<BMRB_ITEM> rows;
  for (int k = 0; k < 40; ++k) columns.push_back(std::string("X").append(std::to_string(k)));
  for (int k = 0; k < 200; ++k) {
    rows.push_back(row(k, 1, "LYS", "X39", 1.0f));
    rows.push_back(row(k, 1, "LYS", "OTHER", 2.0f));
  }
  std::string text = table(rows, columns);
  std::string x39, others;
  for (int k = 0; k < 200; ++k) {
    x39.append(k ? "," : "").append("1.000");
    others += "OTHER:2.000;";
  }
  std::string expected_line = "K1  \t";
  for (int k = 0; k < 39; ++k) expected_line += "-\t";
  expected_line.append(x39).append("\t").append(others).append("\n");
  // All 400 rows belong to residue 1, so one line follows the header: 39 empty columns, then the
  // 200 values in X39, then the 200 Others pairs.
  EXPECT_EQ(text.substr(text.find('\n') + 1), expected_line);
}

// The header is written even when there are no rows.
TEST_F(TableWriting, NoRowsGiveTheHeaderAlone) { EXPECT_EQ(table({}, {}), "ResNum\tOthers\n"); }

}  // namespace
