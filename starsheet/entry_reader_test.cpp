// The line state machine: what is copied to the output, what goes to errout, which rows
// are read.
#include "entry_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// Collects the result of one read: stdout text, the errout text the read added, and how many shift
// rows were kept. The reader is kept so tests can check its final state and word.
struct Reading {
  std::string copied;  // written to the output
  std::string errout;  // added to errout.tmp
  std::size_t rows = 0;
  EntryReader reader;
};

class EntryReading : public StartedLibrary {
 protected:
  // Runs the whole text through read_entry_text, with an in-memory stream standing in for stdout.
  Reading read(const std::string& text) {
    Reading r;
    MemoryStream out;
    read_entry_text(r.reader, text, out.fp);
    r.copied = out.text();
    r.errout = new_errout();
    r.rows = r.reader.rows.size();
    return r;
  }
};

// The opening ";" only moves state_text_tag to state_text after the copy check has run, so it is
// not copied. The closing ";" is copied first and only then drops the state to none, so the final
// empty line is not copied.
TEST_F(EntryReading, TextBlocksAreCopiedWithoutTheirOpeningLine) {
  Reading r = read(
      "data_1\n"
      "   _Entry_title\n"
      ";\n"
      "Title line one\n"
      "Title line two\n"
      ";\n"
      "   _Other   x\n"
      "   _Citation_full\n"
      ";\n"
      "Author A. (2000)\n"
      ";\n"
      "\n");
  EXPECT_EQ(r.copied, "#Title line one\n#Title line two\n#;\n#Author A. (2000)\n#;\n");
  EXPECT_EQ(r.reader.start, state_none);
}

// The quoted title leaves state_text_tag waiting for a ";" line. The first one, opening _Details,
// starts the block that gets copied.
TEST_F(EntryReading, QuotedTitleCopiesTheNextTextBlockInstead) {
  Reading r = read(
      "   _Entry_title  'A quoted title'\n"
      "   _Submission_date   2000-01-01\n"
      "   _Details\n"
      ";\n"
      "Some details\n"
      ";\n");
  EXPECT_EQ(r.copied, "#Some details\n#;\n");
}

TEST_F(EntryReading, DataCountAndConditionLoopsAreCopiedUpToTheirEnd) {
  Reading r = read(
      "   loop_\n"
      "      _Data_type\n"
      "      _Data_value_count\n"
      "\n"
      "      '1H chemical shifts'  56\n"
      "      '13C chemical shifts' 30\n"
      "\n"
      "   stop_\n"
      "\n"
      "   loop_\n"
      "      _Variable_type\n"
      "      _Variable_value\n"
      "      _Variable_value_units\n"
      "\n"
      "      pH            6.0 n/a\n"
      "      temperature 298   K\n"
      "   stop_\n"
      "\n"
      "   _Other  x\n");
  // The first body ends at its empty line (copied); the second at "stop_" (copied), after
  // which the empty line keeps the word "stop_" and nothing more is copied.
  EXPECT_EQ(r.copied,
            "#      '1H chemical shifts'  56\n"
            "#      '13C chemical shifts' 30\n"
            "#\n"
            "#      pH            6.0 n/a\n"
            "#      temperature 298   K\n"
            "#   stop_\n");
}

// _Name_common is copied once by its own explicit copy. _Name_variant arrives already in
// state_names, so it is copied by the general rule and again by the explicit one. Each empty line
// is copied before it ends the names state.
TEST_F(EntryReading, MoleculeNamesAreCopiedToTheNextEmptyLineAndTwiceWhenRepeated) {
  Reading r = read(
      "   _Name_common     'protein X'\n"
      "   _Name_variant    .\n"
      "   _Abbreviation    X\n"
      "\n"
      "   _Database_name   PDB\n"
      "\n"
      "   _Next            y\n");
  EXPECT_EQ(r.copied,
            "#   _Name_common     'protein X'\n"
            "#   _Name_variant    .\n"
            "#   _Name_variant    .\n"
            "#   _Abbreviation    X\n"
            "#\n"
            "#   _Database_name   PDB\n"
            "#\n");
}

// A "#" line returns before any state change, even inside a text block, so it reaches errout and
// never the copy.
TEST_F(EntryReading, HashLinesGoToTheDiagnosticFileOnly) {
  Reading r = read(
      "#  Entry information  #\n"
      "   _Entry_title\n"
      ";\n"
      "# not a comment inside a text block\n"
      "text\n"
      ";\n");
  EXPECT_EQ(r.errout, "#  Entry information  #\n# not a comment inside a text block\n");
  EXPECT_EQ(r.copied, "#text\n#;\n");
}

// The _Chem_shift_ambiguity_code header switches to row reading only after the row check, so the
// header itself is not parsed. "stop_" ends the rows before that check, so it is not parsed
// either. The next "loop_" clears loop_lists_author, so the second loop reads rows without the
// author column.
TEST_F(EntryReading, RowsOfEveryShiftLoopAreAppendedInFileOrder) {
  Reading r = read(
      "save_assigned_chemical_shifts_one\n"
      "   loop_\n"
      "      _Atom_shift_assign_ID\n"
      "      _Residue_author_seq_code\n"
      "      _Residue_seq_code\n"
      "      _Chem_shift_ambiguity_code\n"
      "\n"
      "        1 . 1 ALA HA H 4.22 0.02 1\n"
      "        2 . 1 ALA HB H 1.63 0.02 .\n"
      "   stop_\n"
      "        9 9 ALA HA H 4.22 0.02 1\n"  // outside any shift loop
      "   loop_\n"
      "      _Atom_shift_assign_ID\n"
      "      _Chem_shift_ambiguity_code\n"
      "\n"
      "        3 . 3 ALA HA H 4.00 0.02 1\n"  // no author column here: not a row
      "        4 2 GLY HA2 H 3.96 0.02 1\n"
      "        5 20 2 GLY HA3 H 3.97 0.02 1\n"  // an author column after all: found by the scan
      "   stop_\n");
  ASSERT_EQ(r.rows, 3u);
  EXPECT_EQ(r.reader.rows[0].i, 1);
  EXPECT_EQ(r.reader.rows[1].i, 4);
  EXPECT_EQ(r.reader.rows[2].i, 5);
  EXPECT_EQ(r.reader.rows[2].n, 2);
  EXPECT_EQ(r.reader.start, state_after_loop);
  EXPECT_EQ(r.copied, "");
}

TEST_F(EntryReading, LongLinesArriveInPieces) {
  std::string long_line(1500, 'x');
  std::string entry = "   _Entry_title\n;\n";
  entry.append(long_line).append("\n;\n");
  Reading r = read(entry);
  std::string copied = "#";
  // The 1500-character line arrives as a 1023-character piece without a newline, then the rest
  // with one. Each piece is a separate line, so each gets its own "#".
  copied.append(1023, 'x').append("#").append(1500 - 1023, 'x').append("\n#;\n");
  EXPECT_EQ(r.copied, copied);
  // A first token longer than 511 characters is cut.
  EXPECT_EQ(r.reader.word, ";");
  // At 700 characters the line is a single piece, and take_word cuts its token to word_size.
  Reading w = read(std::string(700, 'w') + "\n");
  EXPECT_EQ(w.reader.word, std::string(511, 'w'));
}

}  // namespace
