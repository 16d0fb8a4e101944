// The polymers of an entry: residues with numbers and labels (a NEF file's molecular system), and
// one-letter sequences of the 20 standard amino acids, one per molecule, for spintype's -seq.
// Read from each polymer's residue loop: NMR-STAR 2.1's _Residue_seq_code/_Residue_label loop of
// a monomeric_polymer frame, NMR-STAR 3's _Entity_poly_seq loop, or a NEF file's chains.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct EntryPolymer {
  std::vector<std::string> numbers;         // residue numbers as written (the position from 1
                                            // when the loop has no number column)
  std::vector<std::string> author_numbers;  // NMR-STAR 2.1's _Residue_author_seq_code, which
                                            // some shift lists use instead; empty when absent
  std::vector<std::string> labels;          // residue labels (ALA, or a non-standard code)
};

// Every polymer residue loop of the entry, in file order (text is the whole entry file).
std::vector<EntryPolymer> read_entry_polymers(std::string_view text);

// The entry's protein sequences, in file order; molecules without a standard amino acid (DNA,
// RNA, D-amino-acid peptides) are left out.
std::vector<std::string> read_entry_sequences(std::string_view text);
