// The polymers of an NMR-STAR entry: their residues with numbers and labels (for the molecular
// system of a NEF file) and their sequences in one-letter codes, one per molecule (entity), for
// spintype's sequence-aware options. Read from the residue loop of each polymer: in NMR-STAR 2.1
// the _Residue_seq_code/_Residue_label loop of a monomeric_polymer save frame, in NMR-STAR 3 the
// _Entity_poly_seq loop; in a NEF file, each chain of the molecular system. One-letter sequences
// hold only the 20 standard amino acids; molecules without any (DNA, RNA, D-amino-acid
// peptides) are left out.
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

// The entry's protein sequences, in file order.
std::vector<std::string> read_entry_sequences(std::string_view text);
