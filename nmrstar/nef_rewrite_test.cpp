/*
 * Each test reads a small NEF text with read_nef_entry, builds edits indexed by shift row, and
 * compares the whole rewritten string against the expected one. That comparison checks the
 * byte-for-byte layout: blanks taken or padded, quotes added, dropped lines removed, comments
 * kept. Some tests also read the result back to check that it still parses to the edited values.
 */
#include "nef_rewrite.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests so that each expected text can be written as header plus rows; the blank
// line separates the tags from the values.
const std::string header =
    "data_nef_x\n"
    "save_nef_chemical_shift_list_1\n"
    "   loop_\n"
    "      _nef_chemical_shift.chain_code\n"
    "      _nef_chemical_shift.sequence_code\n"
    "      _nef_chemical_shift.residue_name\n"
    "      _nef_chemical_shift.atom_name\n"
    "      _nef_chemical_shift.value\n"
    "\n";
// Seven rows: the first five are each alone on a line, one of them with a trailing comment that
// must survive. The sixth and seventh rows share the last line, so both kinds of drop and the
// no-room case can be tested.
const std::string before = header +
                           "      @-    @12     .    H    8.31   # own amide\n"
                           "      @-    @12     .    N    121.5\n"
                           "      @-    @12-1   .    CA   55.2\n"
                           "      @-    @7      .    CA   61.0\n"
                           "      A     3       ALA  CA   52.5\n"
                           "      B 1 GLY H 8.0  B 1 GLY N 109\n"
                           "   stop_\n"
                           "save_\n";

TEST(NefRewrite, RowsAreKeptDroppedOrMovedAndEveryOtherByteStays) {
  const NefEntry entry = read_nef_entry(before);
  ASSERT_EQ(entry.shifts.size(), 7u);
  // Row 1: "@-" becomes "A" padded with blanks, and "." becomes "LYS", which takes 2 of the 4
  // blanks after it and leaves "LYS  H". Row 2: "#13" is quoted to 5 characters, so it takes 3 of
  // the 4 blanks after "@-" and leaves one.
  const std::vector<NefRowEdit> edits = {
      {NefRowAction::rewrite, "A", "45", "LYS"},         // shorter and longer values
      {NefRowAction::rewrite, "#13", "1234567", "LYS"},  // a value that needs quotes
      {NefRowAction::drop, "", "", ""},                  // a row alone on its line
      {NefRowAction::keep, "", "", ""},
      {},                                           // keep, by default
      {NefRowAction::drop, "", "", ""},             // a row that shares its line
      {NefRowAction::rewrite, "C", "2", "my res"},  // no blanks to spare after it
  };
  // With only shift edits, rewrite_nef_shifts passes no references or renames.
  const std::string after = rewrite_nef_shifts(before, entry, edits);
  EXPECT_EQ(after, header +
                       "      A     45      LYS  H    8.31   # own amide\n"
                       "      '#13' 1234567 LYS  N    121.5\n"
                       "      @-    @7      .    CA   61.0\n"
                       "      A     3       ALA  CA   52.5\n"
                       "      C 2 'my res' N 109\n"
                       "   stop_\n"
                       "save_\n");
  // The result reads back as the edits say.
  const NefEntry reread = read_nef_entry(after);
  // Seven rows less the two dropped leaves five. Index 1 is the old row 2, and index 4 is the old
  // row 7.
  ASSERT_EQ(reread.shifts.size(), 5u);
  // Reading the text back strips the quotes written around "#13", so the read value is the bare
  // text.
  EXPECT_EQ(reread.shifts[1].chain_code.text, "#13");
  EXPECT_EQ(reread.shifts[1].sequence_code.text, "1234567");
  EXPECT_EQ(reread.shifts[4].residue_name.text, "my res");
  EXPECT_TRUE(reread.problems.empty());
}

// Edits that change nothing must return the input unchanged, whether the edit list is empty or
// holds one keep edit per row.
TEST(NefRewrite, NoEditGivesTheSameText) {
  const NefEntry entry = read_nef_entry(before);
  EXPECT_EQ(rewrite_nef_shifts(before, entry, {}), before);
  // Seven value-initialized edits are all keep, by NefRowEdit's default.
  EXPECT_EQ(rewrite_nef_shifts(before, entry, std::vector<NefRowEdit>(7)), before);
}

// Renames follow a spin system into the peaks: own and i-1 names become residues, other
// references (another spin system, an assigned residue) stay byte for byte.
TEST(NefRewrite, PeaksFollowTheRenamedSpinSystems) {
  // A spin system "#13" with its own shift (@13) and the shift of its preceding residue (@13-1).
  const std::string shifts = header +
                             "      '#13' @13   .  CA 52.0\n"
                             "      '#13' @13-1 .  CA 50.0\n"
                             "   stop_\nsave_\n";
  const std::string peaks =
      "save_nef_nmr_spectrum_hnca\n   loop_\n      _nef_peak.peak_id\n"
      "      _nef_peak.chain_code_1 _nef_peak.sequence_code_1 _nef_peak.residue_name_1\n"
      "      _nef_peak.atom_name_1\n"
      "      _nef_peak.chain_code_2 _nef_peak.sequence_code_2 _nef_peak.residue_name_2\n"
      "      _nef_peak.atom_name_2\n";
  // Peak 1 names both shifts of the spin system; peak 2 names only other residues, so it must come
  // out unchanged.
  const std::string before = shifts + peaks +
                             "      1  '#13'  @13    .  H  '#13'  @13-1  .  CA\n"
                             "      2  @-     @7     .  H  A      5      LYS  CA\n"
                             "   stop_\nsave_\n";
  const NefEntry entry = read_nef_entry(before);
  ASSERT_FALSE(entry.failed);
  // The own shift moves to A 54 TRP, and the i-1 shift row is dropped.
  const std::vector<NefRowEdit> edits = {{NefRowAction::rewrite, "A", "54", "TRP"},
                                         {NefRowAction::drop, "", "", ""}};
  // Renames match on the unquoted text the reader gives, "#13", even though the file writes it
  // quoted.
  const std::vector<NefRename> renames = {{"#13", "@13", "A", "54", "TRP"},
                                          {"#13", "@13-1", "A", "53", "PRO"}};
  const std::string after =
      rewrite_nef_assignments(before, entry, edits, read_nef_references(before), renames);
  // The quoted "'#13'" (5 characters) becomes "A" padded to 5. The "." becomes "TRP", which takes
  // the one spare blank of the two after it and leaves "TRP CA".
  EXPECT_EQ(after, header + "      A     54    TRP CA 52.0\n   stop_\nsave_\n" + peaks +
                       "      1  A      54     TRP H  A      53     PRO CA\n"
                       "      2  @-     @7     .  H  A      5      LYS  CA\n"
                       "   stop_\nsave_\n");
}

}  // namespace
