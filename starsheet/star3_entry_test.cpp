// The reading of NMR-STAR 3 entries: what is copied, what goes to errout, which rows are kept.
#include "star3_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

struct Reading {
  std::string copied;  // written to the output
  std::string errout;  // added to errout.tmp
  std::string rows;    // kept rows, "i n rname3 aname atype cs amb" each
};

class Star3Reading : public StartedLibrary {
 protected:
  Reading read(const std::string& text) {
    Reading r;
    MemoryStream out;
    std::vector<BMRB_ITEM> rows;
    read_star3_entry(text, "entry.str", out.fp, rows);
    r.copied = out.text();
    r.errout = new_errout();
    for (const BMRB_ITEM& b : rows) {
      char line[128];
      std::snprintf(line, sizeof line, "%d %d %s %s %s %g %d\n", b.i, b.n, b.rname3, b.aname,
                    b.atype, static_cast<double>(b.cs), b.amb_code);
      r.rows += line;
    }
    return r;
  }
};

const std::string shift_columns =
    "   loop_\n      _Atom_chem_shift.ID\n      _Atom_chem_shift.Comp_index_ID\n"
    "      _Atom_chem_shift.Comp_ID\n      _Atom_chem_shift.Atom_ID\n"
    "      _Atom_chem_shift.Atom_type\n      _Atom_chem_shift.Val\n"
    "      _Atom_chem_shift.Val_err\n      _Atom_chem_shift.Ambiguity_code\n\n";

TEST_F(Star3Reading, DescriptivePartsAreCopiedInFileOrder) {
  Reading r = read(
      "data_77\n"
      "######\n"
      "save_entry_information\n"
      "   _Entry.Title\n"
      ";\n"
      "A title on\n"
      "two lines\n"
      ";\n"
      "   _Entry.Details   .\n"
      "save_\n"
      "save_citation_1\n"
      "   _Citation.Title  'A quoted title'\n"
      "save_\n"
      "save_citation_2\n"
      "   _Citation.Title  .\n"  // no title: nothing to copy
      "save_\n"
      "save_conditions\n"
      "   loop_\n"
      "      _Sample_condition_variable.Type\n"
      "      _Sample_condition_variable.Val\n"
      "\n"
      "      pH            6.5\n"
      "      temperature 298\n"
      "\n"
      "   stop_\n"
      "save_\n"
      "save_reference\n"
      "   loop_\n"
      "      _Chem_shift_ref.Atom_type\n"
      "      _Chem_shift_ref.Mol_common_name\n"
      "      H DSS\n"
      "   stop_\n"
      "   loop_\n"
      "      _Other_loop.Type\n"
      "      x\n"
      "   stop_\n"
      "save_\n");
  EXPECT_EQ(r.copied,
            "#A title on\n#two lines\n#;\n"
            "#A quoted title\n"
            "#      pH            6.5\n#      temperature 298\n#\n"
            "#      H DSS\n");
  EXPECT_EQ(r.errout, "######\n");
  EXPECT_EQ(r.rows, "");
}

TEST_F(Star3Reading, RowsOfTheFirstShiftListAreKeptByTheTwoOneRules) {
  Reading r =
      read("data_78\nsave_list_1\n" + shift_columns +
           "      1 5 ala HA  H  4.35 0.02 1\n"  // the residue code is upper-cased
           "      2 5 ALA HB1 H  1.39 0.02 1\n"  // one methyl group: one HB row
           "      3 5 ALA HB2 H  1.39 0.02 1\n"
           "      4 5 ALA HB3 H  1.39 0.02 1\n"
           "      5 5 ALA CB  C 19.10 0.2  .\n"       // "." ambiguity code: not kept
           "      6 6 GLYCINE HA2 Hyd 3.96 0.02 2\n"  // long words are cut to the record's fields
           "      7 6 GLY N   N   .    .    1\n"      // no shift: not kept
           "   stop_\nsave_\nsave_list_2\n" +
           shift_columns + "      1 9 SER HA H 4.5 0.02 1\n   stop_\nsave_\n");
  EXPECT_EQ(r.rows,
            "1 5 ALA HA H 4.35 1\n"
            "2 5 ALA HB H 1.39 1\n"
            "6 6 GLYC HA2 Hy 3.96 2\n");
  EXPECT_EQ(r.copied, "");
  EXPECT_EQ(r.errout, "");
}

TEST_F(Star3Reading, RepairedProblemsAreWarningsWithTheirLine) {
  // A loop without stop_ is repaired and its rows kept.
  Reading repaired =
      read("save_list_1\n" + shift_columns + "      1 5 ALA HA H 4.35 0.02 1\nsave_\n");
  EXPECT_EQ(repaired.errout, "Warning: loop without stop_ in 'entry.str' line 13\n");
  EXPECT_EQ(repaired.rows, "1 5 ALA HA H 4.35 1\n");
}

TEST_F(Star3Reading, NothingIsReadPastAnUnterminatedQuote) {
  // Nothing after an unterminated quote is read: the title before it is copied, the rows
  // after it are not.
  Reading cut = read("_Entry.Title 'Kept'\n_Entry.Details 'never closed\nsave_list_1\n" +
                     shift_columns + "      1 5 ALA HA H 4.35 0.02 1\n   stop_\nsave_\n");
  EXPECT_EQ(cut.errout,
            "Error: unterminated quoted value in 'entry.str' line 2 (the rest of the entry is "
            "not read)\n");
  EXPECT_EQ(cut.copied, "#Kept\n");
  EXPECT_EQ(cut.rows, "");
}

}  // namespace
