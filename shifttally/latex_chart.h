// The correlation chart of -plcc: for every amino acid that occurred, a PSTricks picture with
// one coloured square per pair of its atoms (white at 0, towards blue at +1 and red at -1),
// written to shifttally.tex in the current directory, to be included in a LaTeX document.
#pragma once

#include "output_file.h"
#include "tally_data.h"

// Side of a chart cell, in the picture's default unit (cm).
inline constexpr double latex_unit = 0.35;

// Opens out for shifttally.tex (a temporary file beside it, output_file.h) and writes the
// chart; finish_output puts it in place. Exits 1 when it cannot be opened.
// REQUIRES: calculate_correlation_coefficients has run.
void print_latex_cor_coefs(const TallyData& data, OutputFile& out);
