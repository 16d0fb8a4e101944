/*
 * Checks residue_atoms for each of the 20 amino acids: the list is not empty and has no
 * duplicates, names run H then C then N, and the backbone N, CA and C are present. It also checks
 * the total count, the refusal of unknown and lower-case codes, and that every proton group is an
 * atom of its own residue.
 */
#include "residue_atoms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

const char* const amino_acids[] = {"ALA", "ARG", "ASP", "ASN", "CYS", "GLU", "GLN",
                                   "GLY", "HIS", "ILE", "LEU", "LYS", "MET", "PHE",
                                   "PRO", "SER", "THR", "TRP", "TYR", "VAL"};

TEST(ResidueAtoms, EveryAminoAcidListsItsAtomsOnceHFirstThenCThenN) {
  std::size_t total = 0;
  for (const char* residue : amino_acids) {
    auto atoms = residue_atoms(residue);
    ASSERT_FALSE(atoms.empty()) << residue;
    std::set<std::string_view> unique(atoms.begin(), atoms.end());
    EXPECT_EQ(unique.size(), atoms.size()) << residue;
    const std::string order = "HCN";
    // last is the position in "HCN" of the previous atom's first letter; it may only grow, so one
    // C name after the N names fails.
    std::size_t last = 0;
    for (std::string_view atom : atoms) {
      // Only the first letter classifies an atom, so any name not starting with H, C or N fails
      // the ASSERT.
      const std::size_t type = order.find(atom[0]);
      ASSERT_NE(type, std::string::npos) << residue << " " << atom;
      EXPECT_GE(type, last) << residue << " " << atom;
      last = type;
    }
    EXPECT_TRUE(unique.count("CA") && unique.count("N") && unique.count("C")) << residue;
    total += atoms.size();
  }
  // The 20 residues of examples/atoms_bmrb_all.in hold 273 atoms, and TRP CH2.
  EXPECT_EQ(total, 274u);
  EXPECT_TRUE(residue_atoms("UNK").empty());
  EXPECT_TRUE(residue_atoms("ala").empty());
}

TEST(ResidueAtoms, ProtonGroupsArePseudoAtomsOfTheirResidue) {
  // Exactly ten groups: the methyl groups plus lysine's NH3.
  EXPECT_EQ(proton_groups().size(), 10u);
  for (const ProtonGroup& g : proton_groups()) {
    auto atoms = residue_atoms(g.residue);
    EXPECT_NE(std::find(atoms.begin(), atoms.end(), g.pseudo_atom), atoms.end())
        << g.residue << " " << g.pseudo_atom;
  }
  EXPECT_TRUE(is_proton_group("LEU", "HD2"));
  EXPECT_FALSE(is_proton_group("LEU", "HB2"));
  EXPECT_FALSE(is_proton_group("GLY", "HB"));
}

}  // namespace
