// The residues and spin systems of a NEF file as spinlister lists them: one record per residue
// of the molecular system that the first shift list names, one record of type UNK per unassigned
// spin system (chain and sequence code, "@-" "@12"), in the order of their first rows; i-1 rows
// ("@12-1", "45-1") belong to no record, nor do rows of a residue the molecular system lacks
// (warned about by the shared NEF rule, nef_names.h). Atom names become our atom lists' names,
// read under the residue name the shift list gives (nef_names.h).
#pragma once

#include <string>
#include <string_view>

#include "entry_residues.h"

// Fills entry's residues, messages and failure from the NEF text read from path (which names
// the file in messages). Errors: a STAR syntax error, no molecular system, no shift list, a shift
// list that gives no record with a shift.
void read_nef_residues(const std::string& path, std::string_view text, EntryResidues& entry);
