/*
 * Checks the STAR 2.1 row scanner on single lines and the event reader on whole entries read from
 * memory through fmemopen. Each event sequence is encoded as text so that it compares in one
 * assertion: [ marks a loop start, a row shows its seq code, atom and line, ] marks stop_, and EOF
 * marks an unterminated loop.
 */
#include "nmrstar21_shifts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string scanned(const char* line, bool author_column) {
  Star21ShiftRow row{};
  if (!scan_star21_shift_row(line, author_column, row)) return "-";
  return std::to_string(row.assign_id) + " " + std::to_string(row.seq_code) + " " + row.label +
         " " + row.atom + " " + row.type + " " + row.value;
}

TEST(Star21Shifts, RowLayouts) {
  struct Case { const char* line; bool author; const char* expected; };
  // Worked case: "12 7 5 ALA HA H 4.35" without the author flag scans label 5, atom ALA and type
  // HA, then fails on H as a shift. That gives 5 conversions and the retry that skips 7.
  const Case cases[] = {
      {"  12 5 ALA HA H 4.35 0.02 1\n", false, "12 5 ALA HA H 4.35"},
      // The author's number as second column is recognised by the failed first scan...
      {"  12 7 5 ALA HA H 4.35 0.02 1\n", false, "12 5 ALA HA H 4.35"},
      // ...or, in a loop whose header lists it, whatever it holds.
      {"  12 7 5 ALA HA H 4.35 0.02 1\n", true, "12 5 ALA HA H 4.35"},
      {"  12 . 5 ALA HA H 4.35 0.02 1\n", true, "12 5 ALA HA H 4.35"},
      {"  12 . 5 ALA HA H 4.35 0.02 1\n", false, "-"},
      {"  12 5 ALA HA H 4.35\n", false, "12 5 ALA HA H 4.35"},  // columns after it unread
      {"  12 5 ALA HA H .\n", false, "-"},
      {"  12 5 ALA HA H\n", false, "-"},
      {"stop_\n", false, "-"},
      {"\n", false, "-"},
      {"  12 5 ALA HA H 4.35abc\n", false, "12 5 ALA HA H 4.35"},
  };
  // "12 5 ALA HA H ." also converts 5 items, but its retry skips 5 and then finds ALA where the
  // sequence code belongs, so the line is refused.
  for (const Case& c : cases) EXPECT_EQ(scanned(c.line, c.author), c.expected) << c.line;
}

std::string events_of(const std::string& text) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Star21Reader reader;
  star21_reader_init(reader, fp);
  Star21ShiftRow row;
  std::string out;
  for (;;) {
    Star21Event e = star21_next(reader, row);
    if (e == Star21Event::end) break;
    if (e == Star21Event::loop_start) out += "[";
    if (e == Star21Event::row) out += std::to_string(row.seq_code) + row.atom + "@" + std::to_string(row.line) + " ";
    if (e == Star21Event::loop_end) out += "]";
    if (e == Star21Event::unexpected_end) { out += "EOF"; break; }
  }
  std::fclose(fp);
  return out;
}

TEST(Star21Shifts, LoopsAreFoundByTheirLastTagAndEndAtStop) {
  const std::string header =
      "   loop_\n      _Atom_shift_assign_ID\n      _Residue_seq_code\n      _Residue_label\n"
      "      _Atom_name\n      _Atom_type\n      _Chem_shift_value\n"
      "      _Chem_shift_value_error\n      _Chem_shift_ambiguity_code\n\n";
  EXPECT_EQ(events_of("data_1\n" + header + "  1 1 ALA H H 8.1 0.02 1\n  2 1 ALA N N 120 0.2 1\n"
                      "   stop_\n" + header + "  1 2 GLY H H 8.3 . 1\n   stop_\n"),
            "[1H@12 1N@13 ][2H@25 ]");
  EXPECT_EQ(events_of(header + "  1 1 ALA H H 8.1 0.02 1\n"), "[1H@11 EOF");
  // With the author column in the header, "." in it does not lose the row.
  const std::string author_header =
      "loop_\n_Atom_shift_assign_ID\n_Residue_author_seq_code\n_Residue_seq_code\n"
      "_Residue_label\n_Atom_name\n_Atom_type\n_Chem_shift_value\n_Chem_shift_value_error\n"
      "_Chem_shift_ambiguity_code\n";
  // loop_ clears the author flag, so the second loop's plain header makes its row scan without a
  // skipped column.
  EXPECT_EQ(events_of(author_header + "1 . 3 LEU CA C 54.9 0.1 1\nstop_\n" + header +
                      "1 4 LEU CA C 54.9 0.1 1\nstop_\n"),
            "[3CA@11 ][4CA@23 ]");
}

}  // namespace
