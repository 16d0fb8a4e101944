// The H, C and N atoms of the 20 standard amino acids under their NMR-STAR 2.1 names, the names
// our atom lists use: a methyl group (and lysine's NH3) is one pseudo-atom (ALA HB, LEU HD1,
// LYS HZ). Readers of formats that name atoms otherwise (NMR-STAR 3's HB1, HB2, HB3; NEF's HB%
// and HBx) map their names onto these.
#pragma once

#include <span>
#include <string_view>

// A group of equivalent protons that NMR-STAR 2.1 names by one pseudo-atom: NMR-STAR 3 names
// its protons by the pseudo-atom name and one more digit 1 to 3 (ALA HB1, HB2, HB3), NEF by
// the pseudo-atom name and the wildcard "%" (ALA HB%).
struct ProtonGroup {
  std::string_view residue;      // three-letter code (ALA)
  std::string_view pseudo_atom;  // NMR-STAR 2.1 name of the group (HB)
};

// Every methyl and NH3 group of the 20 amino acids.
std::span<const ProtonGroup> proton_groups();

// True when atom names a proton group of residue (ALA HB, not ALA HA).
bool is_proton_group(std::string_view residue, std::string_view atom);

// The H, C and N atoms of residue (a three-letter code), H first, then C, then N; empty for a
// code that is not one of the 20 standard amino acids.
std::span<const std::string_view> residue_atoms(std::string_view residue);
