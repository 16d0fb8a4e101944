// The residues and spin systems of a NEF file as spinlister lists them. Rows of the first shift
// list whose chain and sequence code name a residue of the molecular system give that residue's
// record (under the shift list's residue name); every other row belongs to an unassigned spin
// system, one record of type UNK per chain and sequence code ("@-" "@12"). Rows of i-1 atoms
// ("@12-1", "45-1") are not part of any record. Atom names are mapped to our atom lists' names
// (nef_names.h); names that map to nothing are left out with one warning per residue type and
// name. Records come in the order of their first row.
#pragma once

#include <string>
#include <string_view>

#include "entry_residues.h"

// Fills entry's residues, messages and failure from the NEF text read from path (which names
// the file in messages). Errors: a STAR syntax error, no molecular system, no shift list, a shift
// list that gives no record with a shift.
void read_nef_residues(const std::string& path, std::string_view text, EntryResidues& entry);
