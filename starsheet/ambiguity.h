// NMR-STAR ambiguity codes for the atoms of a residue line: 1 a unique shift, 2 one atom of a
// geminal pair (or of geminal methyls) not told apart from its partner, 3 symmetric aromatic
// ring positions, 9 anything else. Decided from the residue code, the atom name and the
// atom's flag in the residue line.
#pragma once

#include "coilkit_records.h"

// Code of atom slot ir of r (slots 0..30). Writes "%s %s %d" with r.rname3, the atom name and
// the flag to errout first. A slot outside 0..30 gives 9 without reading r or writing anything.
int get_ambiguity_code(const RES_LINE_ITEM& r, int ir);
