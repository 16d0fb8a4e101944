#include "nmrstar21_loops.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Everything the reader finds in text: "[" at a loop start ("[a" under the author layout),
// "seq:atom " per row, "]" at stop_, "EOF" for a loop the file ends in.
std::string loops_of(const std::string& text) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Star21Loops reader;
  star21_loops_start(reader, fp);
  std::string out;
  ShiftRow row{};
  while (star21_next_loop(reader)) {
    out += reader.layout == RowLayout::author_second ? "[a " : "[";
    Star21Step step;
    while ((step = star21_next_row(reader, row)) == Star21Step::row)
      out += std::to_string(row.seq_code) + ":" + std::string(row.atom) + " ";
    out += step == Star21Step::loop_end ? "]" : "EOF";
  }
  std::fclose(fp);
  return out;
}

const std::string header =
    "   loop_\n      _Atom_shift_assign_ID\n      _Residue_seq_code\n      _Residue_label\n"
    "      _Atom_name\n      _Atom_type\n      _Chem_shift_value\n"
    "      _Chem_shift_value_error\n      _Chem_shift_ambiguity_code\n\n";
const std::string author_header =
    "loop_\n_Atom_shift_assign_ID\n_Residue_author_seq_code\n_Residue_seq_code\n"
    "_Residue_label\n_Atom_name\n_Atom_type\n_Chem_shift_value\n_Chem_shift_value_error\n"
    "_Chem_shift_ambiguity_code\n";

TEST(Star21Loops, LoopsAreFoundByTheirLastTagAndEndAtStop) {
  EXPECT_EQ(loops_of("data_1\n" + header +
                     "  1 1 ALA H H 8.1 0.02 1\n  2 1 ALA N N 120 0.2 1\n"
                     "   stop_\n" +
                     header + "  1 2 GLY H H 8.3 . 1\n   stop_\n"),
            "[1:H 1:N ][2:H ]");
  // Blank lines, comments and lines that do not scan neither end a loop nor count as rows.
  EXPECT_EQ(loops_of(header + "\n# note\n  1 1 ALA H H . . 1\n  2 1 ALA N N 120 0.2 1\nstop_\n"),
            "[1:N ]");
  EXPECT_EQ(loops_of(header + "  1 1 ALA H H 8.1 0.02 1\n"), "[1:H EOF");
  EXPECT_EQ(loops_of("data_1\n_Chem_shift_value 5\n1 1 GLY CA C 45.0\n"), "");
  // A tag that only begins with the ambiguity tag opens a loop too, as it always has.
  EXPECT_EQ(loops_of("_Chem_shift_ambiguity_codes\n1 1 GLY CA C 45.0\nstop_\n"), "[1:CA ]");
}

TEST(Star21Loops, TheHeaderOfTheShiftLoopTellsTheLayout) {
  // With the author column second, "." in it does not lose the row; the next loop's header
  // has no such column.
  EXPECT_EQ(loops_of(author_header + "1 . 3 LEU CA C 54.9 0.1 1\nstop_\n" + header +
                     "1 4 LEU CA C 54.9 0.1 1\nstop_\n"),
            "[a 3:CA ][4:CA ]");
  // An earlier loop whose second tag is the author column, and a shift loop whose header has
  // it third: the shift loop's rows are read in the plain layout.
  EXPECT_EQ(loops_of("loop_\n _Other_ID\n _Residue_author_seq_code\n\n 1 2\nstop_\n"
                     "loop_\n _Atom_shift_assign_ID\n _Residue_seq_code\n"
                     " _Residue_author_seq_code\n _Residue_label\n _Atom_name\n _Atom_type\n"
                     " _Chem_shift_value\n _Chem_shift_ambiguity_code\n"
                     "1 1 . ALA HA H 4.0 1\n2 2 5 ALA HA H 4.5 1\nstop_\n"),
            "[5:HA ]");
}

TEST(Star21Loops, HeaderFollowing) {
  LoopHeader h;
  for (const char* token : {"loop_", "_Atom_shift_assign_ID", "#", "", "_Residue_author_seq_code"})
    note_header_token(h, token);
  EXPECT_TRUE(h.open && h.author_second);
  note_header_token(h, "1");
  EXPECT_FALSE(h.open);
}

TEST(Star21Loops, AFileCutInsideATextBlockOrAQuotedValueIsToldFromAWholeOne) {
  struct Case {
    const char* name;
    std::string text;
    const char* problem;  // null for a file that ends where a whole entry can
  } cases[] = {
      {"whole entry",
       "data_1\n_Entry_title\n;\nA title\n;\n" + header + "1 1 ALA H H 8.1 . 1\nstop_\n", nullptr},
      {"cut in a text block", "data_1\n_Entry_title\n;\nA title that goes o",
       "the file ends inside a text block"},
      {"cut in a text block after its line", "data_1\n_Details\n;\nline one\n",
       "the file ends inside a text block"},
      {"cut in a quoted value", "data_1\n_Entry_title 'A title that goes o",
       "the file ends inside a quoted value"},
      {"cut in a double-quoted value", "data_1\n_Entry_title \"A ti",
       "the file ends inside a quoted value"},
      {"a closed quote without a final line feed", "data_1\n_Entry_title 'A title'", nullptr},
      {"a quote inside a word", "data_1\n_Name O'Brien's", nullptr},
      {"a quote in a comment", "data_1\n# it's", nullptr},
      {"a quote in a text block", "data_1\n_Details\n;\n'open\n;\n", nullptr},
      {"a semicolon inside a line", "data_1\n_Details  a;b\n", nullptr},
  };
  for (const Case& c : cases) {
    FILE* fp = fmemopen(const_cast<char*>(c.text.data()), c.text.size(), "r");
    Star21Loops reader;
    star21_loops_start(reader, fp);
    ShiftRow row{};
    while (star21_next_loop(reader))
      while (star21_next_row(reader, row) == Star21Step::row) {
      }
    const char* problem = star21_cut_problem(reader);
    EXPECT_STREQ(problem, c.problem) << c.name;
    std::fclose(fp);
  }
}

TEST(Star21Loops, AReadErrorIsKept) {
  FILE* fp = std::fopen("/", "r");  // a directory opens but cannot be read
  ASSERT_NE(fp, nullptr);
  Star21Loops reader;
  star21_loops_start(reader, fp);
  EXPECT_FALSE(star21_next_loop(reader));
  EXPECT_EQ(reader.pieces.read_error, EISDIR);
  std::fclose(fp);
}

}  // namespace
