// How a residue's neighbours move its shifts away from its type's mean: the residue before sets
// the amide N and H (after an isoleucine or valine N is about 2.2 ppm higher, after an alanine
// 2.2 lower), and a residue right before a proline has CA about 2.2 ppm and C about 1.6 ppm
// lower and N about 1.3 ppm higher. Measured on the shared NMR-STAR 2.1 entries (docs/
// assignment.md); the statistics file knows only each type on its own.
#pragma once

#include <string_view>

#include "residue_codes.h"

// Shift of the mean of atom (N, H, CA, CB or C) for a residue followed by a proline, ppm;
// 0 for other atoms.
double before_proline_shift(std::string_view atom);

// Shift of the mean of atom (N or H) for a residue after one of type before (AA3 index), ppm;
// 0 for other atoms and before < 0.
double after_type_shift(std::string_view atom, int before);
