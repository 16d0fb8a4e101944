// The shift table on standard output: a header line "ResNum", the chosen columns, "Others",
// then one line per residue with its label (one-letter code and number), the shifts of each
// column joined by "," ("-" when none) and every other shift as name:value; pairs. Each row
// also goes to errout as a fixed-width line. Column texts grow with the data.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "coilkit_records.h"

// The output field separator.
inline constexpr char delimiter = '\t';

// A shift as the table shows it: two decimals above 13 ppm (carbons, nitrogens), three at
// 13 ppm and below (protons), so that every value keeps about four significant digits.
std::string format_shift(float cs);

// Index of the column that takes atom name aname: the first whose name equals it, or, for a
// name beginning "HA", the first whose name begins "HA"; -1 for none (the "Others" column).
int find_column(const std::vector<std::string>& columns, const char* aname);

// Writes the header line and the residue lines of rows to out, and each row's line to errout
// (after the unknown-code line of a residue code that is not one of the twenty).
void write_table(FILE* out, const std::vector<BMRB_ITEM>& rows,
                 const std::vector<std::string>& columns);
