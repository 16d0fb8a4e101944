/*
 * Keeps each residue's atom names as one blank-separated literal and splits them into name lists
 * once, on the first lookup, inside a function-local static. residue_atoms finds a residue by
 * linear, exact, case-sensitive search of the three-letter codes and returns a span over that
 * residue's list. The spans and the string_views in them point into static storage and the
 * constexpr literals, so they stay valid for the rest of the program. The proton-group table is
 * separate and is searched on its own.
 */
#include "residue_atoms.h"

#include <array>
#include <vector>

namespace {

// Ten residue and pseudo-atom pairs. Each pseudo-atom name also appears in its residue's atom
// text, which the tests check.
constexpr ProtonGroup group_table[] = {
    {"ALA", "HB"}, {"ILE", "HG2"}, {"ILE", "HD1"}, {"LEU", "HD1"}, {"LEU", "HD2"},
    {"MET", "HE"}, {"THR", "HG2"}, {"VAL", "HG1"}, {"VAL", "HG2"}, {"LYS", "HZ"},
};

// One residue's atoms, blank-separated: the atoms of examples/atoms_bmrb_all.in and tryptophan's
// CH2, which that list leaves out.
struct ResidueAtomText {
  std::string_view residue;
  std::string_view atoms;
};
// Within each text, H names come first, then C, then N, so callers can rely on that order. PRO has
// no amide H.
constexpr ResidueAtomText atom_texts[] = {
    {"ALA", "H HA HB C CA CB N"},
    {"ARG", "H HA HB2 HB3 HG2 HG3 HD2 HD3 HE HH11 HH12 HH21 HH22 C CA CB CG CD CZ N NE NH1 NH2"},
    {"ASP", "H HA HB2 HB3 C CA CB CG N"},
    {"ASN", "H HA HB2 HB3 HD21 HD22 C CA CB CG N ND2"},
    {"CYS", "H HA HB2 HB3 HG C CA CB N"},
    {"GLU", "H HA HB2 HB3 HG2 HG3 C CA CB CG CD N"},
    {"GLN", "H HA HB2 HB3 HG2 HG3 HE21 HE22 C CA CB CG CD N NE2"},
    {"GLY", "H HA2 HA3 C CA N"},
    {"HIS", "H HA HB2 HB3 HD1 HD2 HE1 HE2 C CA CB CG CD2 CE1 N ND1 NE2"},
    {"ILE", "H HA HB HG12 HG13 HG2 HD1 C CA CB CG1 CG2 CD1 N"},
    {"LEU", "H HA HB2 HB3 HG HD1 HD2 C CA CB CG CD1 CD2 N"},
    {"LYS", "H HA HB2 HB3 HG2 HG3 HD2 HD3 HE2 HE3 HZ C CA CB CG CD CE N NZ"},
    {"MET", "H HA HB2 HB3 HG2 HG3 HE C CA CB CG CE N"},
    {"PHE", "H HA HB2 HB3 HD1 HD2 HE1 HE2 HZ C CA CB CG CD1 CD2 CE1 CE2 CZ N"},
    {"PRO", "HA HB2 HB3 HG2 HG3 HD2 HD3 C CA CB CG CD N"},
    {"SER", "H HA HB2 HB3 HG C CA CB N"},
    {"THR", "H HA HB HG2 HG1 C CA CB CG2 N"},
    {"TRP", "H HA HB2 HB3 HD1 HE1 HE3 HZ2 HZ3 HH2 C CA CB CG CD1 CD2 CE2 CE3 CZ2 CZ3 CH2 N NE1"},
    {"TYR", "H HA HB2 HB3 HD1 HD2 HE1 HE2 HH C CA CB CG CD1 CD2 CE1 CE2 CZ N"},
    {"VAL", "H HA HB HG1 HG2 C CA CB CG1 CG2 N"},
};
constexpr std::size_t residue_count = std::size(atom_texts);

// The texts split into names once, on first use.
const std::array<std::vector<std::string_view>, residue_count>& atom_lists() {
  // A function-local static is initialised once, even under concurrent first calls, so later calls
  // only return the reference.
  static const auto lists = [] {
    std::array<std::vector<std::string_view>, residue_count> split;
    for (std::size_t r = 0; r < residue_count; ++r) {
      std::string_view text = atom_texts[r].atoms;
      while (!text.empty()) {
        // The last name has no blank after it: find gives npos, substr takes the rest and
        // remove_prefix empties the text. For "C CA" this gives "C", then "CA", then the loop
        // ends.
        const std::size_t blank = text.find(' ');
        split[r].push_back(text.substr(0, blank));
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
      }
    }
    return split;
  }();
  return lists;
}

}  // namespace

std::span<const ProtonGroup> proton_groups() { return group_table; }

// Exact comparison of both fields over the ten entries, so GLY HB and lower-case codes are false.
bool is_proton_group(std::string_view residue, std::string_view atom) {
  for (const ProtonGroup& g : group_table)
    if (g.residue == residue && g.pseudo_atom == atom) return true;
  return false;
}

// An unknown or lower-case code returns an empty span. atom_lists is reached only for a known
// residue.
std::span<const std::string_view> residue_atoms(std::string_view residue) {
  for (std::size_t r = 0; r < residue_count; ++r)
    if (atom_texts[r].residue == residue) return atom_lists()[r];
  return {};
}
