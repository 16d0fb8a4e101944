/*
 * Tests read_nef_entry, read_nef_references and is_nef_text on small NEF texts. The texts cover
 * columns found by name, each row's line and byte range, NaN for values that are not finite
 * numbers, problems for a missing or doubled key column, the refusal of damaged files and an
 * unknown linking read as middle. The helpers flatten each row into one line of text, so a single
 * comparison checks every field and line of a loop at once.
 */
#include "nef_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Columns in an unusual order, the older residue_type, quoted values, a text block, a comment.
const char* const sample =
    "data_nef_sample\n"
    "save_nef_molecular_system\n"
    "   _nef_molecular_system.sf_category nef_molecular_system\n"
    "   loop_\n"
    "      _nef_sequence.index\n"
    "      _nef_sequence.residue_name\n"
    "      _nef_sequence.chain_code\n"
    "      _nef_sequence.sequence_code\n"
    "      1 MET A 1\n"
    "      2 ALA A 2   # the linking column is absent\n"
    "   stop_\n"
    "save_\n"
    "save_my_shifts\n"
    "   _nef_chemical_shift_list.sf_category nef_chemical_shift_list\n"
    "   loop_\n"
    "      _nef_chemical_shift.value\n"
    "      _nef_chemical_shift.atom_name\n"
    "      _nef_chemical_shift.residue_type\n"
    "      _nef_chemical_shift.sequence_code\n"
    "      _nef_chemical_shift.chain_code\n"
    "      55.5  CA  MET 1     A\n"
    "      8.31  H   .   @12   '#13'\n"
    "      52.7  CA  .   @12-1 \"#13\"\n"
    "      x     HB% ALA 2\n"
    ";\nA\n;\n"
    "   stop_\n"
    "save_\n"
    "save_nef_chemical_shift_list_second\n"
    "   loop_\n"
    "      _nef_chemical_shift.chain_code\n"
    "      B\n"
    "   stop_\n"
    "save_\n";

// One line per sequence row, "chain code name linking @line"; a loop without a linking column
// shows "." there.
std::string sequence_to_string(const NefEntry& e) {
  std::string s;
  for (const NefSequenceRow& r : e.sequence)
    s.append(r.chain_code)
        .append(" ")
        .append(r.sequence_code)
        .append(" ")
        .append(r.residue_name)
        .append(" ")
        .append(r.linking)
        .append(" @")
        .append(std::to_string(r.line))
        .append("\n");
  return s;
}

// One line per shift row from the fields' text (delimiters removed), joined by "|"; columns the
// loop lacks show ".".
std::string shifts_to_string(const NefEntry& e) {
  std::string s;
  for (const NefShiftRow& r : e.shifts) {
    s.append(r.chain_code.text).append("|").append(r.sequence_code.text).append("|");
    s.append(r.residue_name.text).append("|").append(r.atom_name).append("|");
    // The shift is printed as written unless value is NaN, so the "x" row checks that parsing gave
    // NaN rather than echoing its text.
    s.append(std::isnan(r.value) ? "NaN" : std::string(r.value_text));
    s.append("|").append(r.value_uncertainty).append("|").append(r.element);
    s.append(" @").append(std::to_string(r.line)).append("\n");
  }
  return s;
}

TEST(NefEntry, ReadsTheSequenceAndTheFirstShiftListByColumnName) {
  const NefEntry e = read_nef_entry(sample);
  EXPECT_TRUE(e.has_molecular_system);
  EXPECT_EQ(e.molecular_system_line, 2);
  // The index column is read past, the absent linking gives ".", and the rows stand on the
  // sample's ninth and tenth lines; the comment after the second row is not a value.
  EXPECT_EQ(sequence_to_string(e), "A 1 MET . @9\nA 2 ALA . @10\n");
  EXPECT_TRUE(e.has_shift_list);
  // The frame name loses its "save_" prefix, and the line is that of "save_my_shifts", the
  // thirteenth.
  EXPECT_EQ(e.shift_list_name, "my_shifts");
  EXPECT_EQ(e.shift_list_line, 13);
  // residue_type fills residue_name, '#13' and "#13" lose their quotes, and the last row's chain
  // is the text block on the three lines after it while its line stays the one where the row
  // starts.
  EXPECT_EQ(shifts_to_string(e),
            "A|1|MET|CA|55.5|.|. @21\n"
            "#13|@12|.|H|8.31|.|. @22\n"
            "#13|@12-1|.|CA|52.7|.|. @23\n"
            "A|2|ALA|HB%|NaN|.|. @24\n");
  // The second shift list, whose loop lacks every key column but chain_code, leaves no problem:
  // only the first list's rows are examined.
  EXPECT_TRUE(e.problems.empty());
  EXPECT_FALSE(e.failed);
}

TEST(NefEntry, RowsKnowTheirBytes) {
  const std::string text = sample;
  const NefEntry e = read_nef_entry(text);
  ASSERT_EQ(e.shifts.size(), 4u);
  const auto bytes = [&](std::size_t i) {
    return text.substr(e.shifts[i].begin, e.shifts[i].end - e.shifts[i].begin);
  };
  // Each range starts at the row's first value and ends at its last, so the leading blanks of the
  // line and the newline after it are left out.
  EXPECT_EQ(bytes(0), "55.5  CA  MET 1     A");
  EXPECT_EQ(bytes(1), "8.31  H   .   @12   '#13'");
  EXPECT_EQ(bytes(2), "52.7  CA  .   @12-1 \"#13\"");
  // A row ending in a text block spans its inner newlines and the closing ";", but not the newline
  // after that ";".
  EXPECT_EQ(bytes(3), "x     HB% ALA 2\n;\nA\n;");
  // written keeps the quotes that text drops, so a writer can replace exactly the bytes the value
  // took.
  EXPECT_EQ(e.shifts[1].chain_code.written, "'#13'");
  EXPECT_EQ(e.shifts[2].chain_code.written, "\"#13\"");
  EXPECT_EQ(e.shifts[2].sequence_code.written, "@12-1");
  EXPECT_EQ(e.shifts[3].chain_code.written, ";\nA\n;");
}

TEST(NefEntry, ABareValueAfterATextBlockIsNoTextBlock) {
  // The value "B" starts a line right after a text block's closing ";" line.
  const std::string text =
      "save_nef_chemical_shift_list_1\n loop_\n"
      " _nef_chemical_shift.chain_code _nef_chemical_shift.sequence_code\n"
      " _nef_chemical_shift.residue_name _nef_chemical_shift.atom_name\n"
      " _nef_chemical_shift.value\n"
      ";\nA\n;\nB . CA 1.5\n"
      " stop_\nsave_\n";
  const NefEntry e = read_nef_entry(text);
  ASSERT_EQ(e.shifts.size(), 1u);
  // "B" is the sequence code, not text inside a block: the block ended at its closing ";" line,
  // and the row's fifth value is 1.5.
  EXPECT_EQ(e.shifts[0].sequence_code.written, "B");
  EXPECT_EQ(e.shifts[0].value, 1.5);
}

TEST(NefEntry, MissingFramesAndColumnsAreForTheCallerToJudge) {
  // A text with no data block and neither frame sets no flag and leaves no problem: whether that
  // is an error is the caller's call.
  const NefEntry none = read_nef_entry("save_nef_distance_restraint_list_1\nsave_\n");
  EXPECT_FALSE(none.has_molecular_system);
  EXPECT_FALSE(none.has_shift_list);
  EXPECT_TRUE(none.problems.empty());
  const NefEntry no_value = read_nef_entry(
      "data_nef_x\nsave_nef_chemical_shift_list_1\n  loop_\n"
      "    _nef_chemical_shift.chain_code _nef_chemical_shift.sequence_code\n"
      "    _nef_chemical_shift.residue_name _nef_chemical_shift.atom_name\n"
      "    A 1 ALA CA\n  stop_\nsave_\n"
      "data_nef_second\nsave_nef_molecular_system\nsave_\n");
  // The frame still counts as seen even though its loop keeps no rows.
  EXPECT_TRUE(no_value.has_shift_list);
  EXPECT_TRUE(no_value.shifts.empty());
  ASSERT_EQ(no_value.problems.size(), 1u);
  // The problem is placed on the loop_ line, the third of the text, not on the frame or a row.
  EXPECT_EQ(no_value.problems[0].line, 3);
  EXPECT_EQ(no_value.problems[0].what,
            "loop without the column _nef_chemical_shift.value: its rows are ignored");
  // The second data block is not read.
  EXPECT_FALSE(no_value.has_molecular_system);
  // A tag given twice: which column holds the values cannot be told.
  const NefEntry twice = read_nef_entry(
      "save_nef_chemical_shift_list_1\n  loop_\n"
      "    _nef_chemical_shift.chain_code _nef_chemical_shift.sequence_code\n"
      "    _nef_chemical_shift.residue_name _nef_chemical_shift.atom_name\n"
      "    _nef_chemical_shift.value _nef_chemical_shift.value\n"
      "    A 1 ALA CA 52.1 99.0\n  stop_\nsave_\n");
  // This text has no data block, so the frame counts as the first block's; the doubled value tag
  // makes both columns ambiguous and every row is dropped.
  EXPECT_TRUE(twice.shifts.empty());
  ASSERT_EQ(twice.problems.size(), 1u);
  EXPECT_EQ(twice.problems[0].what,
            "loop with the tag _nef_chemical_shift.value twice: its rows are ignored");
}

TEST(NefEntry, ValuesThatAreNoFiniteNumberReadAsNaN) {
  // "1e400" overflows a double, "nan" and "inf" are not finite, "5.0ppm" has trailing text, and ""
  // and "." are quoted values that are no number; each must read as NaN.
  const char* values[] = {"1e400", "nan", "inf", "5.0ppm", "", "."};
  for (const char* v : values) {
    // The value is quoted so that even the empty string stays one value and the row keeps five
    // values for its five tags.
    const std::string text = std::string("save_nef_chemical_shift_list_1\nloop_\n") +
                             "_nef_chemical_shift.chain_code _nef_chemical_shift.sequence_code\n"
                             "_nef_chemical_shift.residue_name _nef_chemical_shift.atom_name\n"
                             "_nef_chemical_shift.value\nA 1 ALA CA '" +
                             v + "'\nstop_\nsave_\n";
    const NefEntry e = read_nef_entry(text);
    ASSERT_EQ(e.shifts.size(), 1u) << v;
    EXPECT_TRUE(std::isnan(e.shifts[0].value)) << v;
  }
  const NefEntry plus = read_nef_entry(
      "save_nef_chemical_shift_list_1\nloop_\n_nef_chemical_shift.chain_code\n"
      "_nef_chemical_shift.sequence_code _nef_chemical_shift.residue_name\n"
      "_nef_chemical_shift.atom_name _nef_chemical_shift.value\nA 1 ALA CA "
      "+52.5e0\nstop_\nsave_\n");
  // A leading "+" and an exponent are accepted: "+52.5e0" gives 52.5.
  EXPECT_EQ(plus.shifts[0].value, 52.5);
}

TEST(NefEntry, NefIsKnownByItsFirstTag) {
  EXPECT_TRUE(
      is_nef_text("data_nef_x\nsave_nef_nmr_meta_data\n_nef_nmr_meta_data.sf_category x\n"));
  // With no data block, the first tag, "_nef_sequence.index", decides.
  EXPECT_TRUE(is_nef_text("loop_ _nef_sequence.index 1 stop_"));
  // The name tells even when the syntax breaks before the first tag is read whole.
  EXPECT_TRUE(is_nef_text("data_nef_x\nloop_ _nef_sequence.index 'broken\n"));
  // An NMR-STAR 2.1 or 3 file is not NEF: its block name does not start with "nef_" and its first
  // tag does not start with "_nef_".
  EXPECT_FALSE(is_nef_text("data_4974\n_Saveframe_category entry_information\n"));
  EXPECT_FALSE(is_nef_text("data_1\n_Entry.ID 1\n"));
  EXPECT_FALSE(is_nef_text(""));
}

// A file read whole or refused: what the STAR reader refuses under its refuse rules, and a
// second molecular system (which of two sequences the shifts name could only be guessed).
TEST(NefEntry, ADamagedFileOrASecondMolecularSystemIsRefused) {
  const std::string system =
      "save_nef_molecular_system\n_nef_molecular_system.sf_category nef_molecular_system\n"
      "loop_\n_nef_sequence.chain_code _nef_sequence.sequence_code _nef_sequence.residue_name\n"
      "A 1 ALA\nA 2 GLY\nstop_\nsave_\n";  // lines 1-8
  const struct {
    const char* name;
    std::string text;
    long line;
    std::string what;
  } cases[] = {
      {"a second molecular system", system + "save_nef_molecular_system_2\n" + system.substr(26), 9,
       "a second molecular system (save_nef_molecular_system_2; the first is on line 1): a NEF "
       "file has one"},
      {"a row one value short",
       system.substr(0, system.find("A 2")) + "A 2\nA 3 SER\nstop_\nsave_\n", 6,
       "the loop of line 3 holds 8 values for its 3 tags, not a whole number of rows: a value "
       "is missing or extra on this row (the next starts inside a line)"},
      {"a cut inside a loop", system.substr(0, system.find("stop_")), 7,
       "the file ends inside the loop of line 3 (no stop_): it is cut short"},
      {"a NUL byte", system + std::string("# \0\n", 4), 9, "a NUL byte (a damaged file)"},
  };
  // The fatal problem that ends the reading is the last one recorded, so each case checks
  // problems.back() and the failed flag.
  for (const auto& c : cases) {
    const NefEntry e = read_nef_entry(c.text);
    EXPECT_TRUE(e.failed) << c.name;
    ASSERT_FALSE(e.problems.empty()) << c.name;
    EXPECT_TRUE(e.problems.back().fatal) << c.name;
    EXPECT_EQ(e.problems.back().line, c.line) << c.name;
    EXPECT_EQ(e.problems.back().what, c.what) << c.name;
  }
}

TEST(NefEntry, AnUnknownLinkingIsReadAsMiddle) {
  const NefEntry e = read_nef_entry(
      "save_nef_molecular_system\nloop_\n_nef_sequence.chain_code _nef_sequence.sequence_code\n"
      "_nef_sequence.residue_name _nef_sequence.linking\n"
      "A 1 ALA start\nA 2 GLY midle\nA 3 SER .\nA 4 SER end\nstop_\nsave_\n");
  ASSERT_EQ(e.sequence.size(), 4u);
  // "midle" becomes "middle", while "." stays "." and leaves no problem; the single problem is not
  // fatal and names the row's line, the sixth.
  EXPECT_EQ(e.sequence[1].linking, "middle");
  EXPECT_EQ(e.sequence[2].linking, ".");
  ASSERT_EQ(e.problems.size(), 1u);
  EXPECT_FALSE(e.problems[0].fatal);
  EXPECT_EQ(e.problems[0].line, 6);
  EXPECT_EQ(e.problems[0].what,
            "residue A 2 has the unknown linking 'midle': read as middle (linked to the residues "
            "beside it)");
}

// Peaks (and restraints) name residues in per-dimension columns; each dimension of each row is
// one reference, with the bytes its values take.
TEST(NefEntry, ReferencesAreThePerDimensionAssignmentColumns) {
  const std::string text =
      "data_nef_x\nsave_nef_nmr_spectrum_hnca\nloop_\n_nef_peak.peak_id\n"
      "_nef_peak.position_1 _nef_peak.position_2\n"
      "_nef_peak.chain_code_1 _nef_peak.sequence_code_1 _nef_peak.residue_name_1\n"
      "_nef_peak.atom_name_1 _nef_peak.chain_code_2 _nef_peak.sequence_code_2\n"
      "_nef_peak.atom_name_2\n"
      "1 8.1 52.0 '#13' @13 . H '#13' @13-1 CA\n"
      "2 8.2 53.0 A 5 LYS H A 5 CA\n"
      "stop_\nsave_\n";
  const std::vector<NefReference> refs = read_nef_references(text);
  ASSERT_EQ(refs.size(), 4u);
  EXPECT_EQ(refs[0].chain_code.text, "#13");
  EXPECT_EQ(refs[0].chain_code.written, "'#13'");
  EXPECT_EQ(refs[0].sequence_code.text, "@13");
  // A "." that is present is kept as written, unlike a column the loop lacks.
  EXPECT_EQ(refs[0].residue_name.written, ".");
  EXPECT_EQ(refs[1].sequence_code.text, "@13-1");
  EXPECT_TRUE(refs[1].residue_name.written.empty());  // no residue_name_2 column
  EXPECT_EQ(refs[2].residue_name.text, "LYS");
  EXPECT_EQ(refs[3].line, 10);
}

}  // namespace
