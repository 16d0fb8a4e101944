// What the data bank says about each residue type: for every atom of the atom list, the mean
// and spread of its shift and how often depositors leave it out. The energy scores a spin
// system's shifts against these; a table per residue type keeps the model open to several
// tables per residue later (a mixture over secondary-structure states).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "residue_codes.h"

struct AtomStatistics {
  std::string atom;        // atom name as in the atom list (CA, HB2, ...)
  char kind = 'C';         // nucleus: 'H', 'C' or 'N'
  double mean = 0.0;       // mean shift, ppm
  double deviation = 0.0;  // standard deviation, ppm (<= 0: no usable data)
  double missing = 0.0;    // fraction of residues of the type without this shift, 0..1
};

// The atoms of one residue type, in atom-list order.
struct ResidueTypeStatistics {
  std::vector<AtomStatistics> atoms;
};

// One table per standard residue type, indexed as AA3 (residue_codes.h).
struct ShiftStatistics {
  std::array<ResidueTypeStatistics, aa_count> types;
};

// The statistics of atom in residue type, or nullptr when the atom list does not name it.
const AtomStatistics* find_atom(const ResidueTypeStatistics& type, const std::string& atom);

// True when some residue type's atom list names atom.
bool any_type_has_atom(const ShiftStatistics& statistics, const std::string& atom);
