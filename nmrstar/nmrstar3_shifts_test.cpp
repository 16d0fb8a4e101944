/*
 * Checks the NMR-STAR 3 shift reading on small entries written inline: pseudo-atom naming, columns
 * found by tag in any order, methyl protons collapsed, the format told by its first tag, several
 * lists in one entry, the first-list read against the full read, and conversion to 2.1 shift rows.
 * Two helpers flatten a list's rows and a reader's problems into strings, so one expectation
 * compares a whole result.
 */
#include "nmrstar3_shifts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One line per row as "id assembly:index label atom type value @line", so a comparison also shows
// which id and line a collapsed group kept.
std::string rows_to_string(const Star3ShiftList& list) {
  std::string s;
  for (const Star3ShiftRow& r : list.rows) {
    s.append(r.id).append(" ").append(r.entity_assembly).append(":").append(r.comp_index);
    s.append(" ").append(r.comp_id).append(" ").append(r.atom_id).append(" ");
    s.append(r.atom_type).append(" ").append(r.value).append(" @").append(std::to_string(r.line));
    s.append("\n");
  }
  return s;
}

// Methyl and lysine NH3 protons lose their last digit; methylene protons, names already collapsed
// and ALA HB4 come back as given.
TEST(Nmrstar3Shifts, PseudoAtomNamesOfMethylAndAmmoniumProtons) {
  struct Case {
    const char* residue;
    const char* atom;
    const char* name;
  };
  const Case cases[] = {
      {"ALA", "HB1", "HB"},   {"ALA", "HB3", "HB"},    {"ILE", "HG21", "HG2"},
      {"ILE", "HD13", "HD1"}, {"ILE", "HG12", "HG12"},  // a methylene proton stays itself
      {"LEU", "HD11", "HD1"}, {"LEU", "HD23", "HD2"},  {"MET", "HE2", "HE"},
      {"THR", "HG22", "HG2"}, {"VAL", "HG11", "HG1"},  {"VAL", "HG23", "HG2"},
      {"LYS", "HZ1", "HZ"},   {"LYS", "HE2", "HE2"},   {"ALA", "HB", "HB"},
      {"SER", "HB2", "HB2"},  {"ALA", "HB4", "HB4"},   {"LEU", "HD1", "HD1"},
  };
  // Streaming residue and atom into the failure message makes a failing case name itself.
  for (const Case& c : cases)
    EXPECT_EQ(nmrstar21_atom_name(c.residue, c.atom), c.name) << c.residue << " " << c.atom;
}

TEST(Nmrstar3Shifts, ColumnsAreFoundByNameAndMethylGroupsBecomeOneRow) {
  // Columns in an unusual order, with Seq_ID standing in for a missing Comp_index_ID.
  std::string text =
      "data_1\nsave_list_1\n_Assigned_chem_shift_list.ID 7\nloop_\n"
      "_Atom_chem_shift.Val\n_Atom_chem_shift.Atom_ID\n_Atom_chem_shift.Comp_ID\n"
      "_Atom_chem_shift.Seq_ID\n_Atom_chem_shift.ID\n_Atom_chem_shift.Atom_type\n"
      "_Atom_chem_shift.Entity_assembly_ID\n"
      "1.39 HB1 ALA 5 1 H 1\n"
      "1.39 HB2 ALA 5 2 H 1\n"
      "1.39 HB3 ALA 5 3 H 1\n"
      "52.5 CA  ALA 5 4 C 1\n"
      "1.40 HB1 ALA 5 5 H 2\n"  // the same residue number in another molecule of the assembly
      "1.40 HB2 ALA 5 6 H 2\n"
      "stop_\nsave_\n";
  StarReader reader;
  star_reader_init(reader, text);
  std::vector<Star3ShiftList> lists = read_nmrstar3_shift_lists(reader);
  ASSERT_EQ(lists.size(), 1u);
  // The frame carries _Assigned_chem_shift_list.ID 7, but the loop has no
  // Assigned_chem_shift_list_ID column, so the list takes the save frame's name.
  EXPECT_EQ(lists[0].list_id, "list_1");
  EXPECT_EQ(rows_to_string(lists[0]),
            "1 1:5 ALA HB H 1.39 @12\n"
            "4 1:5 ALA CA C 52.5 @15\n"
            "5 2:5 ALA HB H 1.40 @16\n");
  // Reading Seq_ID in place of Comp_index_ID and collapsing rows record no problem.
  EXPECT_TRUE(reader.problems.empty());
}

TEST(Nmrstar3Shifts, FormatIsKnownByItsFirstTag) {
  // A dotted tag marks NMR-STAR 3; the dotless tag two lines below marks 2.1, and empty text has
  // no tag at all.
  EXPECT_TRUE(is_nmrstar3_text("data_1\nsave_entry\n_Entry.Sf_category entry\n"));
  EXPECT_TRUE(is_nmrstar3_text("save_x\nloop_\n_Atom_chem_shift.ID\n1\nstop_\n"));
  EXPECT_FALSE(is_nmrstar3_text("data_1\nsave_entry\n_Saveframe_category entry\n"));
  EXPECT_FALSE(is_nmrstar3_text(""));
}

TEST(Nmrstar3Shifts, SeveralListsAndTheListIdOfTheirRows) {
  std::string text =
      "loop_ _Atom_chem_shift.ID _Atom_chem_shift.Val "
      "_Atom_chem_shift.Assigned_chem_shift_list_ID 1 8.1 1 stop_\n"
      "loop_ _Atom_chem_shift.ID _Atom_chem_shift.Val "
      "_Atom_chem_shift.Assigned_chem_shift_list_ID 1 8.2 2 2 7.9 2 stop_\n"
      "loop_ _Other.ID 1 stop_\n";
  StarReader reader;
  star_reader_init(reader, text);
  std::vector<Star3ShiftList> lists = read_nmrstar3_shift_lists(reader);
  // The third loop has no _Atom_chem_shift.Val, so three loops give two lists.
  ASSERT_EQ(lists.size(), 2u);
  // Outside any save frame, each list's id is the Assigned_chem_shift_list_ID value of its rows.
  EXPECT_EQ(lists[0].list_id, "1");
  EXPECT_EQ(lists[1].list_id, "2");
  EXPECT_EQ(lists[1].rows.size(), 2u);
  // The loop has neither Comp_index_ID nor Seq_ID.
  EXPECT_EQ(lists[1].rows[1].comp_index, ".");  // absent columns read as "."
}

// Each problem as "[fatal ]what @line", then "failed" when the reader failed, so problems and
// failure are checked together.
std::string problems_to_string(const StarReader& reader) {
  std::string s;
  for (const StarProblem& p : reader.problems)
    s += (p.fatal ? "fatal " : "") + p.what + " @" + std::to_string(p.line) + "\n";
  return s + (reader.failed ? "failed\n" : "");
}

TEST(Nmrstar3Shifts, FirstListAloneIsTheFirstOfAllListsAndTheWholeEntryIsRead) {
  struct Case {
    std::string text;
    std::size_t lists;     // shift lists of the whole entry
    std::string problems;  // as problems_to_string gives them
  };
  const Case cases[] = {
      // A loop that is no shift list first; problems after the first list (a stray stop_ on
      // line 17, a second list without stop_, an unterminated quote) are found all the same.
      {"data_1\nsave_other\nloop_ _Other.ID 1 stop_\nsave_\n"
       "save_list_a\nloop_\n_Atom_chem_shift.ID\n_Atom_chem_shift.Comp_index_ID\n"
       "_Atom_chem_shift.Comp_ID\n_Atom_chem_shift.Atom_ID\n_Atom_chem_shift.Val\n"
       "1 3 LEU HD11 0.8\n2 3 LEU HD12 0.8\n3 3 LEU HA 4.1\nstop_\nsave_\nstop_\n"
       "save_list_b\nloop_ _Atom_chem_shift.ID _Atom_chem_shift.Val 1 8.2\nsave_\n"
       "_Entry.Title 'not closed\n",
       2,
       "stop_ outside a loop @17\nloop without stop_ @20\n"
       "fatal unterminated quoted value @21\nfailed\n"},
      {"data_1\n_Entry.ID 1\n", 0, ""},  // no shift list at all
  };
  for (const Case& c : cases) {
    StarReader all_reader;
    star_reader_init(all_reader, c.text);
    const std::vector<Star3ShiftList> lists = read_nmrstar3_shift_lists(all_reader);
    ASSERT_EQ(lists.size(), c.lists) << c.text;
    ASSERT_EQ(problems_to_string(all_reader), c.problems) << c.text;
    // Each read gets its own reader initialised on the same text.
    StarReader first_reader;
    star_reader_init(first_reader, c.text);
    Star3ShiftList first;
    const bool found = read_first_nmrstar3_shift_list(first_reader, first);
    EXPECT_EQ(problems_to_string(first_reader), c.problems) << c.text;
    // The second case has no list, so nothing more is compared for it.
    ASSERT_EQ(found, !lists.empty()) << c.text;
    if (!found) continue;
    EXPECT_EQ(first.list_id, lists[0].list_id);
    EXPECT_EQ(first.line, lists[0].line);
    EXPECT_EQ(rows_to_string(first), rows_to_string(lists[0]));
  }
}

TEST(Nmrstar3Shifts, RowsConvertAsTheirTwoOneRowsWould) {
  // Each row as "assembly|id seq label atom type shift(characters)", or "-" when a field does
  // not convert, which leaves a 2.1 line unread too.
  std::string text =
      "loop_\n_Atom_chem_shift.ID\n_Atom_chem_shift.Entity_assembly_ID\n"
      "_Atom_chem_shift.Comp_index_ID\n_Atom_chem_shift.Comp_ID\n_Atom_chem_shift.Atom_ID\n"
      "_Atom_chem_shift.Atom_type\n_Atom_chem_shift.Val\n"
      "1 A 5 ALA HA H 4.350\n"
      "2 B '5' \"ALA\" HA H '4.35 ppm'\n"  // quoted values, blanks inside
      "3 . 5 ALA HA H .\n"                 // no shift
      "? . 5 ALA HA H 4.3\n"               // no assignment number
      "5 . . ALA HA H 4.3\n"               // no residue number
      "6 . 5 ALA HA '' 4.3\n"              // empty type
      "7 . 5 ALA HA H 1e3\n"               // converts (the range is checked later)
      "stop_\n";
  StarReader reader;
  star_reader_init(reader, text);
  std::vector<Star3ShiftList> lists = read_nmrstar3_shift_lists(reader);
  ASSERT_EQ(lists.size(), 1u);
  std::string got;
  for (const Star3ShiftRow& in : lists[0].rows) {
    ShiftRow row{};
    // Rows 3 to 6 do not convert: "." shift, "?" id, "." residue number and an empty type.
    if (!star3_shift_row(in, row)) {
      got += "-\n";
      continue;
    }
    char shift[32];
    // %g prints the converted shift in the fewest digits, 4.350 as 4.35 and 1e3 as 1000, beside
    // row.value's text in brackets.
    std::snprintf(shift, sizeof shift, "%g", static_cast<double>(row.shift));
    got += std::string(row.assembly) + "|" + std::to_string(row.assign_id) + " " +
           std::to_string(row.seq_code) + " " + std::string(row.label) + " " +
           std::string(row.atom) + " " + std::string(row.type) + " " + shift + "(" +
           std::string(row.value) + ")\n";
  }
  EXPECT_EQ(got,
            "A|1 5 ALA HA H 4.35(4.350)\n"
            "B|2 5 ALA HA H 4.35(4.35)\n"
            "-\n-\n-\n-\n"
            ".|7 5 ALA HA H 1000(1e3)\n");
}

}  // namespace
