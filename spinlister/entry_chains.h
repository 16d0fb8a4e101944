// The chains of an entry as a NEF molecular system describes them: one chain per molecule of
// the entry's first shift list (NMR-STAR 2.1 has one; NMR-STAR 3 names each by its
// Entity_assembly_ID), each with the residues of its polymer in sequence order and, for every
// residue, the shift-list residue that holds its shifts.
#pragma once

#include <string>
#include <vector>

#include "entry_residues.h"
#include "entry_sequence.h"

struct EntryChain {
  std::string code;                         // chain code: A, B, ... in order of first appearance
  const EntryPolymer* polymer;              // its residues (one of the polymers given)
  const std::vector<std::string>* numbers;  // the polymer's numbering the shift list uses
                                            // (its numbers or the author's)
  std::vector<int> residue_at;              // per residue of the polymer: its index in the
                                            // entry's residues, or -1 when the shift list has
                                            // none for it
};

struct EntryChains {
  std::vector<EntryChain> chains;     // in order of first appearance in the shift list
  std::vector<std::string> warnings;  // complete "Warning: ..." lines: residues left out
  std::string error;                  // complete "Error: ..." message, empty on success
};

// The chains of entry's residues among polymers (which must outlive the result). A molecule's
// polymer and numbering are those under which most of its residues are found (same number and
// label); a residue that is not found there is left out with a warning. Error when no polymer
// holds any residue of a molecule (path names the entry in messages).
EntryChains entry_chains(const EntryResidues& entry, const std::vector<EntryPolymer>& polymers,
                         const std::string& path);
EntryChains entry_chains(const EntryResidues&, std::vector<EntryPolymer>&&,
                         const std::string&) = delete;  // the chains would point into a temporary
