// How NEF names residues, spin systems and atoms, in our programs' terms. A shift row whose chain
// and sequence code name a residue of the molecular system is assigned; a row that gives a chain
// of the molecular system and a plain sequence code (no "@") that names none of its residues is
// assigned to a residue the system lacks (a tag left out of the sequence, a numbering slip),
// which every program leaves out with a warning; any other row belongs to an unassigned spin
// system (commonly chain "@-", own atoms "@12", i-1 atoms "@12-1"; "45-1" holds the i-1 atoms
// seen from residue 45). NEF atom names map onto our atom lists' names.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nef_entry.h"

// What a shift row belongs to.
enum class NefOwner {
  residue,               // a residue of the molecular system, its own atom
  residue_previous,      // an atom of the residue before it, seen from that residue ("45-1")
  spin_system,           // an unassigned spin system, its own atom ("@12")
  spin_system_previous,  // an atom of the residue before an unassigned spin system ("@12-1")
  missing_residue,       // a residue the molecular system lacks ("A 109" beside A 1..108), or
                         // the one before it ("A 109-1")
};

struct NefPlace {
  NefOwner owner;
  int residue;            // index into the sequence for residue owners, else -1
  std::string_view code;  // the residue's or spin system's sequence code, without "-1"
};

// The residues of a molecular system by chain and sequence code, for look-ups.
struct NefResidueIndex {
  std::vector<std::pair<std::pair<std::string_view, std::string_view>, int>>
      keys;                              // sorted (chain, code) -> index in sequence
  std::vector<std::string_view> chains;  // the chain codes, sorted, each once
};

// The index of sequence (which must outlive it). A residue named twice keeps its first row.
NefResidueIndex nef_residue_index(const std::vector<NefSequenceRow>& sequence);

// The first residue of index named twice (its rows, in file order: index of the first, index
// of the second), or {-1, -1} when every chain and sequence code is named once. Readers refuse
// such a molecular system: a shift naming that residue could mean either row.
std::pair<int, int> nef_repeated_residue(const NefResidueIndex& index);

// The index in the sequence of the residue chain, code, or -1.
int nef_residue_at(const NefResidueIndex& index, std::string_view chain, std::string_view code);

// What the shift row with chain and sequence code belongs to. The suffix "-1" marks i-1 atoms
// only when what comes before it is not empty and the whole code names no residue ("-1" itself
// may be a residue's code).
NefPlace nef_place(const NefResidueIndex& index, std::string_view chain, std::string_view code);

// The warnings every program gives on the shift list of entry (index made from its sequence),
// with the line of the first row concerned: one for each residue the molecular system lacks
// (its rows are left out), and one for the residues whose rows give another residue name than
// the molecular system (their atoms are read under the shift list's name).
std::vector<StarProblem> nef_shift_list_problems(const NefEntry& entry,
                                                 const NefResidueIndex& index);

// The residue name under which the atoms of a shift row of a residue are read: the row's own
// (NEF has the shift list repeat the molecular system's name as a check; where the two differ,
// the shifts were measured on the residue the shift list names), or the molecular system's
// where the row gives none (".").
std::string_view nef_row_residue_name(const NefSequenceRow& residue, const NefShiftRow& row);

// Our atom names (NMR-STAR 2.1 names, as residue_atoms lists them) that NEF atom name nef_atom
// stands for in residue (a three-letter code):
// - a name of the residue stays itself; a proton of a methyl group named on its own (ALA HB1)
//   becomes the group's pseudo-atom (HB);
// - "x" and "y" (non-stereospecific) become the lower- and the higher-numbered of the residue's
//   two atoms: HBx -> HB2, HBy -> HB3, VAL CGx -> CG1, LEU HDy% -> HD2;
// - "%" names a methyl group's pseudo-atom (ALA HB% -> HB, LEU HD1% -> HD1) or else every atom
//   it stands for, which then share the shift (LEU HB% -> HB2 and HB3, GLY HA% -> HA2 and HA3);
// - anything else ("*" wildcards, names the residue does not have, residues other than the 20
//   amino acids) stands for nothing: the result is empty and the caller decides.
std::vector<std::string_view> star_names_of_nef_atom(std::string_view residue,
                                                     std::string_view nef_atom);

// The NEF name of our atom name: a methyl group's pseudo-atom gains the wildcard (ALA HB ->
// HB%), any other name stays itself.
std::string nef_name_of_star_atom(std::string_view residue, std::string_view atom);
