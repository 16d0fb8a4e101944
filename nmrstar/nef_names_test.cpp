/*
 * Tests the NEF name rules on tables of cases: NEF atom names mapped to the atom lists' names and
 * pseudo-atoms mapped back, shift rows placed on residues, i-1 residues, spin systems or missing
 * residues, a repeated residue found with both rows, and the warnings shared by every program on
 * one shift list.
 */
#include "nef_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names joined by single blanks, so an empty result compares equal to "".
std::string joined(const std::vector<std::string_view>& names) {
  std::string s;
  for (std::string_view n : names) s.append(s.empty() ? "" : " ").append(n);
  return s;
}

TEST(NefNames, AtomNamesMapOntoTheAtomListsNames) {
  struct Case {
    const char* residue;
    const char* nef;
    const char* ours;  // blank-separated; empty: stands for nothing
  };
  // The last rows stand for nothing: "H%" with no digit-suffixed H atom, a "*" wildcard, an atom
  // ALA lacks, the letter z, GLY's absent HB, and residues the atom lists do not hold.
  const Case cases[] = {
      {"ALA", "HA", "HA"},       {"ALA", "CB", "CB"},
      {"ALA", "HB%", "HB"},      {"ALA", "HB1", "HB"},
      {"ALA", "HB", "HB"},       {"SER", "HBx", "HB2"},
      {"SER", "HBy", "HB3"},     {"SER", "HB%", "HB2 HB3"},
      {"GLY", "HAx", "HA2"},     {"GLY", "HAy", "HA3"},
      {"GLY", "HA%", "HA2 HA3"}, {"LEU", "HD1%", "HD1"},
      {"LEU", "HDx%", "HD1"},    {"LEU", "HDy%", "HD2"},
      {"LEU", "HD%", "HD1 HD2"}, {"LEU", "CDx", "CD1"},
      {"LEU", "CDy", "CD2"},     {"LEU", "HD21", "HD2"},
      {"VAL", "HGx%", "HG1"},    {"VAL", "HGy%", "HG2"},
      {"VAL", "CGy", "CG2"},     {"ILE", "HG1x", "HG12"},
      {"ILE", "HG1y", "HG13"},   {"ILE", "HG2%", "HG2"},
      {"ILE", "HD1%", "HD1"},    {"ILE", "HG1%", "HG12 HG13"},
      {"ASN", "HD2x", "HD21"},   {"ASN", "HD2%", "HD21 HD22"},
      {"TYR", "HDy", "HD2"},     {"TYR", "CEx", "CE1"},
      {"LYS", "HZ%", "HZ"},      {"MET", "HE%", "HE"},
      {"THR", "HG2%", "HG2"},    {"ARG", "NHy", "NH2"},
      {"ALA", "H%", ""},         {"ALA", "H*", ""},
      {"ALA", "HG", ""},         {"SER", "HBz", ""},
      {"GLY", "HB%", ""},        {"UNK", "CA", ""},
      {".", "HA", ""},           {"ala", "HA", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(joined(star_names_of_nef_atom(c.residue, c.nef)), c.ours)
        << c.residue << " " << c.nef;
}

TEST(NefNames, MethylPseudoAtomsGainTheWildcard) {
  EXPECT_EQ(nef_name_of_star_atom("ALA", "HB"), "HB%");
  EXPECT_EQ(nef_name_of_star_atom("LEU", "HD2"), "HD2%");
  EXPECT_EQ(nef_name_of_star_atom("LYS", "HZ"), "HZ%");
  EXPECT_EQ(nef_name_of_star_atom("SER", "HB2"), "HB2");
  EXPECT_EQ(nef_name_of_star_atom("GLY", "HA2"), "HA2");
}

TEST(NefNames, RowsBelongToResiduesOrSpinSystems) {
  // The sequence holds the code "-1", which looks like a suffix, and the code 45 in two chains, so
  // a place depends on both chain and code.
  const std::vector<NefSequenceRow> sequence = {{"A", "-1", "GLY", "start", 1},
                                                {"A", "0", "SER", "middle", 2},
                                                {"A", "45", "LYS", "middle", 3},
                                                {"B", "45", "ALA", "end", 4}};
  const NefResidueIndex index = nef_residue_index(sequence);
  struct Case {
    const char* chain;
    const char* code;
    NefOwner owner;
    int residue;
    const char* base;
  };
  // "-1" is a residue in chain A but a spin system in chain "@-". A plain code in a chain of the
  // sequence is a missing residue; a code with "@" stays a spin system, and "SS@12-1" loses only
  // its suffix.
  const Case cases[] = {
      {"A", "45", NefOwner::residue, 2, "45"},
      {"B", "45", NefOwner::residue, 3, "45"},
      {"A", "45-1", NefOwner::residue_previous, 2, "45"},
      {"A", "-1", NefOwner::residue, 0, "-1"},  // a residue's code that looks like a suffix
      {"@-", "@12", NefOwner::spin_system, -1, "@12"},
      {"@-", "@12-1", NefOwner::spin_system_previous, -1, "@12"},
      {"#13", "@13", NefOwner::spin_system, -1, "@13"},
      {"@-", "@@108", NefOwner::spin_system, -1, "@@108"},
      {"C", "45", NefOwner::spin_system, -1, "45"},  // a chain the sequence does not have
      {"C", "45-1", NefOwner::spin_system_previous, -1, "45"},
      {"@-", "-1", NefOwner::spin_system, -1, "-1"},
      // A plain code in a chain of the sequence that names none of its residues.
      {"A", "109", NefOwner::missing_residue, -1, "109"},
      {"B", "1", NefOwner::missing_residue, -1, "1"},
      {"A", "109-1", NefOwner::missing_residue, -1, "109"},
      {"A", "@5", NefOwner::spin_system, -1, "@5"},  // CcpNmr's unplaced residue in a chain
      {"A", "SS@12-1", NefOwner::spin_system_previous, -1, "SS@12"},
  };
  for (const Case& c : cases) {
    const NefPlace place = nef_place(index, c.chain, c.code);
    EXPECT_EQ(place.owner, c.owner) << c.chain << " " << c.code;
    EXPECT_EQ(place.residue, c.residue) << c.chain << " " << c.code;
    EXPECT_EQ(place.code, c.base) << c.chain << " " << c.code;
  }
}

TEST(NefNames, ARepeatedResidueIsFoundWithBothRows) {
  const std::vector<NefSequenceRow> once = {
      {"A", "1", "GLY", "start", 1}, {"A", "2", "SER", "end", 2}, {"B", "2", "SER", "single", 3}};
  EXPECT_EQ(nef_repeated_residue(nef_residue_index(once)), std::make_pair(-1, -1));
  const std::vector<NefSequenceRow> twice = {{"A", "9", "GLY", "start", 1},
                                             {"A", "2", "SER", "middle", 2},
                                             {"A", "9", "ALA", "middle", 3},
                                             {"A", "2", "THR", "end", 4}};
  // Rows 0 and 2 share A 9 and rows 1 and 3 share A 2; the result is {0, 2} because the second A 9
  // comes before the second A 2.
  EXPECT_EQ(nef_repeated_residue(nef_residue_index(twice)), std::make_pair(0, 2));
}

// The warnings every program gives on a shift list: one per residue the molecular system lacks,
// one for all residues named otherwise than in the molecular system.
TEST(NefNames, ShiftListProblemsAreSharedByEveryProgram) {
  const std::string text =
      "save_nef_molecular_system\n loop_\n _nef_sequence.chain_code _nef_sequence.sequence_code\n"
      " _nef_sequence.residue_name\n"
      " A 1 MET\n A 2 SER\n A 3 GLY\n stop_\nsave_\n"
      "save_nef_chemical_shift_list_1\n loop_\n"
      " _nef_chemical_shift.chain_code _nef_chemical_shift.sequence_code\n"
      " _nef_chemical_shift.residue_name _nef_chemical_shift.atom_name _nef_chemical_shift.value\n"
      " A 1 MET CA 55.1\n"  // line 14
      " A 2 ALA CA 52.0\n"  // another name
      " A 2 ALA CB 19.0\n"  // the same residue again: counted once
      " A 3 . CA 45.0\n"    // no name: no disagreement
      " A 109 HIS H 8.1\n"  // line 18: not in the molecular system
      " A 109 HIS N 120.2\n"
      " A 110-1 . CA 50.2\n"  // the residue before a missing one
      " @- @1 . H 8.0\n"
      " stop_\nsave_\n";
  const NefEntry entry = read_nef_entry(text);
  ASSERT_FALSE(entry.failed);
  const std::vector<StarProblem> problems =
      nef_shift_list_problems(entry, nef_residue_index(entry.sequence));
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].line, 18);
  EXPECT_EQ(problems[0].what,
            "residue A 109 of the shift list is not in the molecular system: its 2 row(s) are left "
            "out");
  EXPECT_EQ(problems[1].line, 20);
  EXPECT_EQ(problems[1].what,
            "residue A 110 of the shift list is not in the molecular system: its 1 row(s) are left "
            "out");
  EXPECT_EQ(problems[2].line, 15);
  EXPECT_EQ(problems[2].what,
            "1 residue(s) of the shift list have other names in the molecular system (first: A 2 "
            "ALA, SER there): their atoms are read under the shift list's name");
  // shifts[1] is A 2 ALA, and the row's own name wins over the molecular system's SER.
  EXPECT_EQ(nef_row_residue_name(entry.sequence[1], entry.shifts[1]), "ALA");
  // shifts[3] gives ".", so the molecular system's GLY is used.
  EXPECT_EQ(nef_row_residue_name(entry.sequence[2], entry.shifts[3]), "GLY");
}

}  // namespace
