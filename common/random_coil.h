// Random-coil chemical shifts of the twenty amino acids: the shifts of a residue in a
// disordered peptide, against which a protein's shifts tell its secondary structure. Two sets
// of "name value" strings (starsheet's residue library builds its tables from both), and a
// lookup of one atom's value in the first set.
#pragma once

#include <optional>
#include <string_view>

// A text that belongs to the residue with one-letter code `code`.
struct SlotText {
  char code;         // one-letter code, upper case
  const char* text;  // atom names, or alternating atom names and shifts (ppm)
};

inline constexpr int amino_acid_count = 20;

// First set: GGXAGG peptides at 25 C and pH 5.0, 1H and 13C referenced to internal DSS, 15N to
// external NH3 (Wishart et al., J. Biomol. NMR 5 (1995) 67-81; reduced cysteine). Pairs in the
// residue's atom-list order, "-" for a value not given.
extern const SlotText random_coil_set1[amino_acid_count];
// Second set: the same strings with revised CA and CB values (glycine, histidine unchanged).
extern const SlotText random_coil_set2[amino_acid_count];

// The first set's shift of atom (exact name, "CA") of the residue with one-letter code, ppm;
// nothing when the residue or the atom is not in the set or its value is "-".
std::optional<double> random_coil_shift(char code, std::string_view atom);
