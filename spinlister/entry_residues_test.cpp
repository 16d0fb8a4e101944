/*
 * Tests read_entry_residues on small entries built in memory: NMR-STAR 2.1 shift loops built by
 * entry21, an NMR-STAR 3 loop with two molecules, and an unclosed loop. dump flattens the residues
 * into one string and joined concatenates the messages, so each check compares two strings.
 */
#include "entry_residues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An NMR-STAR 2.1 entry whose one shift loop holds rows (seq label atom type value each).
std::string entry21(const std::vector<std::string>& rows) {
  // Nine tags per row. entry21 supplies the ID and "." for the author seq code before each row,
  // and appends error 0.02 and ambiguity 1 after it. So each given row must hold exactly seq code,
  // label, atom, type and value.
  std::string text =
      "data_777\n\nsave_shifts\n   loop_\n      _Atom_shift_assign_ID\n"
      "      _Residue_author_seq_code\n      _Residue_seq_code\n      _Residue_label\n"
      "      _Atom_name\n      _Atom_type\n      _Chem_shift_value\n"
      "      _Chem_shift_value_error\n      _Chem_shift_ambiguity_code\n\n";
  int id = 0;
  for (const std::string& row : rows)
    text += "      " + std::to_string(++id) + " . " + row + " 0.02 1\n";
  return text + "\n   stop_\n\nsave_\n";
}

// "number label: atom type value, ..." per residue, residues joined by " | ".
std::string dump(const EntryResidues& entry) {
  std::string out;
  for (const ListedResidue& r : entry.residues) {
    // No separator precedes the first residue. The shift type is a char, appended by string +
    // char.
    out += (out.empty() ? "" : " | ") + r.number + " " + r.label + ":";
    for (const ListedShift& s : r.shifts) out += " " + s.atom + " " + s.type + " " + s.value;
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  // Messages are complete lines with their own newlines, so plain concatenation keeps them apart.
  for (const std::string& line : lines) out += line;
  return out;
}

// Each case is read as a separate entry named e.str, so the expected warnings quote 'e.str'.
TEST(EntryResidues, RowAcceptanceAndResidueBuilding) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string residues;  // dump()
    std::string messages;  // every warning, in order
  } cases[] = {
      {"values are written as they read back",
       {"1 MET H H 8.250", "1 MET HA H .78", "1 MET CA C 55.500"},
       "1 MET: H H 8.25 HA H 0.78 CA C 55.5",
       ""},
      {"the plausible range -10..250 ppm is closed; outside it a row is refused",
       {"1 GLY H H -10.0", "1 GLY N N 250.0", "1 GLY CA C 250.5", "1 GLY HA2 H -10.5"},
       "1 GLY: H H -10 N N 250",
       "Warning: strange chemical shift in 'e.str': 3 1 GLY CA C 250.5 (skipping it)\n"
       "Warning: strange chemical shift in 'e.str': 4 1 GLY HA2 H -10.5 (skipping it)\n"},
      {"a non-standard residue is named once and left out",
       {"1 ALA HA H 4.1", "2 PHF HA H 4.1", "2 PHF HB H 2.0", "3 ALA HA H 4.2"},
       "1 ALA: HA H 4.1 | 3 ALA: HA H 4.2",
       "Warning: residue PHF 2 of 'e.str' is not one of the 20 standard amino acids "
       "(skipping it)\n"},
      {"O and S shifts are not listed; a residue left without shifts goes",
       {"1 MET SD S 20.0", "1 MET CA C 55.0", "2 ALA O O 176.0"},
       "1 MET: CA C 55",
       ""},
      {"a repeated atom keeps its place and its later value",
       {"3 GLY HA2 H 3.96", "3 GLY HA3 H 3.90", "3 GLY HA2 H 3.97"},
       "3 GLY: HA2 H 3.97 HA3 H 3.9",
       ""},
      {"a new residue starts when the number or the label changes",
       {"5 ALA HA H 4.0", "5 GLY HA2 H 3.9", "6 GLY HA2 H 3.8", "5 GLY HA2 H 3.7"},
       "5 ALA: HA H 4 | 5 GLY: HA2 H 3.9 | 6 GLY: HA2 H 3.8 | 5 GLY: HA2 H 3.7",
       ""},
  };
  for (const Case& c : cases) {
    // Each case is parsed from fresh text, so no state carries over between cases.
    const EntryResidues entry = read_entry_residues("e.str", entry21(c.rows));
    EXPECT_FALSE(entry.failed) << c.name;
    // The data_777 block that entry21 writes makes the ID 777, not the file name.
    EXPECT_EQ(entry.entry_id, "777") << c.name;
    EXPECT_EQ(dump(entry), c.residues) << c.name;
    EXPECT_EQ(joined(entry.messages), c.messages) << c.name;
  }
}

TEST(EntryResidues, NmrStar3MoleculesOfTheAssemblyAreResiduesOfTheirOwn) {
  // Molecules 1 and 2 both hold residue 7 VAL, so only the change of Entity_assembly_ID starts the
  // second residue. Its CA row, whose value is ".", yields no shift, leaving that residue with HA
  // only.
  const std::string text =
      "data_888\n\nsave_list_1\n   loop_\n      _Atom_chem_shift.ID\n"
      "      _Atom_chem_shift.Entity_assembly_ID\n      _Atom_chem_shift.Comp_index_ID\n"
      "      _Atom_chem_shift.Comp_ID\n      _Atom_chem_shift.Atom_ID\n"
      "      _Atom_chem_shift.Atom_type\n      _Atom_chem_shift.Val\n"
      "      _Atom_chem_shift.Assigned_chem_shift_list_ID\n\n"
      "      1 1 7 VAL HA H 4.10 1\n      2 1 7 VAL CA C 62.20 1\n"
      "      3 2 7 VAL HA H 4.00 1\n      4 2 7 VAL CA C . 1\n   stop_\nsave_\n";
  const EntryResidues entry = read_entry_residues("e3.str", text);
  EXPECT_FALSE(entry.failed);
  EXPECT_EQ(entry.entry_id, "888");
  EXPECT_EQ(dump(entry), "7 VAL: HA H 4.1 CA C 62.2 | 7 VAL: HA H 4");
}

TEST(EntryResidues, LoopWithoutStopFailsTheEntry) {
  std::string text = entry21({"1 ALA HA H 4.1"});
  // Erasing from the first "   stop_" removes both stop_ and the closing save_, so the loop runs
  // on to the end of the text.
  text.erase(text.find("   stop_"));
  const EntryResidues entry = read_entry_residues("open.str", text);
  EXPECT_TRUE(entry.failed);
  // The unclosed loop fails the entry, and its error is the only message.
  EXPECT_EQ(joined(entry.messages),
            "Error: the shift loop of 'open.str' is not closed by stop_ before the end of the "
            "file.\n");
}

}  // namespace
