// A protein's sequence as a plain file of one-letter codes of the 20 standard amino acids, as
// spinlister -seq writes it (one line per molecule), as a plain string or as FASTA: the
// sequence spintype weighs its classes by, and the molecular system of peak lists that carry
// none (Sparky lists). Blanks and line breaks are passed over, and so are lines starting with
// ">" (FASTA headers); lower case reads as upper case. Any other character (X, B, Z, digits,
// "*") is refused with its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nef_writer.h"
#include "peak_list.h"

// Appends the residues of text to residues, upper case, in order. Returns an empty text, or
// the error message for the first character that is not a residue letter (naming fname).
std::string parse_sequence(std::string_view text, const char* fname, std::string& residues);

struct SequenceFile {
  std::vector<NefResidue> residues;   // one chain, A, numbered from first, linking start..end
  std::vector<PeakProblem> problems;  // errors only, each naming the file (and line)
};

// Reads text, the contents of the file path, as one chain numbered from first (the -first
// option, which may be 0 or negative for tags before the protein): every line's residues in
// order. Errors: a character that is not a residue letter, no residue at all.
SequenceFile read_sequence_file(const std::string& path, std::string_view text, long first);
