// The residue library's built-in text (defined in coilkit_data.cpp): the lines that start-up
// parses into the property table, the atom name lists and random-coil shift strings of the
// twenty amino acids, and the two neighbour-correction tables. Kept as text, not as parsed
// records, so that the tables are built by the same parse that reads them.
#pragma once

#include "random_coil.h"  // SlotText, amino_acid_count and both random-coil sets

// Residue property table: a "#" header line and 26 rows (20 amino acids, termini, water,
// acetyl, N-methyl and PMS).
inline constexpr int property_line_count = 27;
extern const char* const property_lines[property_line_count];

extern const SlotText atom_name_lists[amino_acid_count];  // atom names, blank-separated

// Neighbour-correction tables: 3 comment lines, a column header (each beginning with "#"),
// then 21 rows (two for cysteine: reduced, oxidised). Read in lockstep, so equally long.
inline constexpr int correction_line_count = 25;
extern const char* const x_ala_lines[correction_line_count];  // residue x followed by Ala
extern const char* const ala_x_lines[correction_line_count];  // Ala preceded by residue x
