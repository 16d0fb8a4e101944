#include "nef_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
  };
  for (const Case& c : cases) {
    const NefPlace place = nef_place(index, c.chain, c.code);
    EXPECT_EQ(place.owner, c.owner) << c.chain << " " << c.code;
    EXPECT_EQ(place.residue, c.residue) << c.chain << " " << c.code;
    EXPECT_EQ(place.code, c.base) << c.chain << " " << c.code;
  }
}

}  // namespace

TEST(NefNames, ARepeatedResidueIsFoundWithBothRows) {
  const std::vector<NefSequenceRow> once = {
      {"A", "1", "GLY", "start", 1}, {"A", "2", "SER", "end", 2}, {"B", "2", "SER", "single", 3}};
  EXPECT_EQ(nef_repeated_residue(nef_residue_index(once)), std::make_pair(-1, -1));
  const std::vector<NefSequenceRow> twice = {{"A", "9", "GLY", "start", 1},
                                             {"A", "2", "SER", "middle", 2},
                                             {"A", "9", "ALA", "middle", 3},
                                             {"A", "2", "THR", "end", 4}};
  EXPECT_EQ(nef_repeated_residue(nef_residue_index(twice)), std::make_pair(0, 2));
}
