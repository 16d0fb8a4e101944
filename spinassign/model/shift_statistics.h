// What the data bank says about each residue type: for every atom of the atom list, the mean
// and spread of its shift and how often depositors leave it out. The energy scores a spin
// system's shifts against these; with -ss there are three such tables, one per
// secondary-structure class, and a residue type's shifts are a mixture of its three.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "residue_codes.h"
#include "structure_files.h"

struct AtomStatistics {
  std::string atom;        // atom name as in the atom list (CA, HB2, ...)
  char kind = 'C';         // nucleus: 'H', 'C' or 'N'
  double mean = 0.0;       // mean shift, ppm
  double deviation = 0.0;  // standard deviation, ppm (<= 0: no usable data)
  double missing = 0.0;    // fraction of residues of the type without this shift, 0..1
  bool has_row = true;     // false when the statistics file has no row for it (left out)
};

// The atoms of one residue type, in atom-list order.
struct ResidueTypeStatistics {
  std::vector<AtomStatistics> atoms;
  int residues = 0;  // residues of the type the statistics come from
};

// One table per standard residue type, indexed as AA3 (residue_codes.h).
struct ShiftStatistics {
  std::array<ResidueTypeStatistics, aa_count> types;
};

// -ss: the statistics of each secondary-structure class, by StructureClass (helix, strand,
// coil; structure_files.h), each from the residues of that class only.
using StructureStatistics = std::array<ShiftStatistics, structure_count>;

// The statistics of atom in residue type, or nullptr when the atom list does not name it.
const AtomStatistics* find_atom(const ResidueTypeStatistics& type, const std::string& atom);

// The nucleus ('H', 'C', 'N') of atom as the first residue type listing it gives, or '\0' when
// no type lists it.
char atom_kind(const ShiftStatistics& statistics, const std::string& atom);

// True when some residue type's atom list names atom.
bool any_type_has_atom(const ShiftStatistics& statistics, const std::string& atom);
