// A protein's sequence as a plain file of one-letter codes, the molecular system of peak lists
// that do not carry one (Sparky lists): FASTA or bare letters, any case, over any number of
// lines. Lines that start with ">" (FASTA headers) and blank lines are passed by, and so is a
// "*" that ends the sequence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nef_writer.h"
#include "peak_list.h"

struct SequenceFile {
  std::vector<NefResidue> residues;   // chain A, numbered from first, linking start ... end
  std::vector<PeakProblem> problems;  // errors only, each naming the file and line
};

// Reads text, the contents of the file path, numbering its residues from first (the -first
// option, which may be 0 or negative for tags before the protein). Errors: a letter that is not
// one of the 20 amino acids (or any other character), a second ">" header after residues (one
// chain only), no residue at all.
SequenceFile read_sequence_file(const std::string& path, std::string_view text, long first);
