// Rewriting the rows of a NEF file's first shift list in place, every other byte kept as it
// was: a row is kept, dropped, or moved to another residue (its chain code, sequence code and
// residue name replaced); and renaming residues wherever peaks and restraints name them. This
// is how an assignment is written back into the user's own file, which their assignment
// software then loads with everything else it held.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nef_entry.h"

enum class NefRowAction {
  keep,     // the row stays as it is
  drop,     // the row goes: its whole line when nothing else stands on it
  rewrite,  // the row's chain code, sequence code and residue name are replaced
};

struct NefRowEdit {
  NefRowAction action = NefRowAction::keep;
  std::string chain_code;     // rewrite: the new chain code (A)
  std::string sequence_code;  // rewrite: the new sequence code (45)
  std::string residue_name;   // rewrite: the new residue name (LYS)
};

// A name of a residue or spin system replaced wherever a peak or restraint gives it.
struct NefRename {
  std::string chain_code;         // the name as the file gives it: chain ("#13", "@-")
  std::string sequence_code;      // and sequence code ("@13", "@13-1")
  std::string new_chain_code;     // what replaces them (A)
  std::string new_sequence_code;  // (45)
  std::string new_residue_name;   // and the residue name beside them (LYS)
};

// text with edits[i] applied to row i of entry's shift list (entry read from text by
// read_nef_entry; edits has one element per row, or fewer: the rows after them are kept). A new
// value is quoted as STAR needs (star_value) and padded with blanks, or takes blanks from after
// the old one, so that the columns after it stay where they were when there is room.
std::string rewrite_nef_shifts(std::string_view text, const NefEntry& entry,
                               const std::vector<NefRowEdit>& edits);

// The same, and every reference (read from text by read_nef_references) whose chain and
// sequence code are those of a rename given their new values, laid out in the same way.
std::string rewrite_nef_assignments(std::string_view text, const NefEntry& entry,
                                    const std::vector<NefRowEdit>& edits,
                                    const std::vector<NefReference>& references,
                                    const std::vector<NefRename>& renames);
