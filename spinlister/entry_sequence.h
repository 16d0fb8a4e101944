// The polymer sequences of an NMR-STAR entry in one-letter codes, one per molecule (entity),
// for spintype's sequence-aware options. Read from the residue loop of each polymer: in
// NMR-STAR 2.1 the _Residue_seq_code/_Residue_label loop of a monomeric_polymer save frame, in
// NMR-STAR 3 the _Entity_poly_seq loop. Only the 20 standard amino acids are written; molecules
// without any (DNA, RNA, D-amino-acid peptides) are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The entry's protein sequences, in file order (text is the whole entry file).
std::vector<std::string> read_entry_sequences(std::string_view text);
