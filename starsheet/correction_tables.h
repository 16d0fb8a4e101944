// Start-up builder of the two neighbour-correction tables: x-Ala (random-coil shifts of a
// residue followed by alanine) and Ala-x (shifts of an alanine preceded by the residue, with
// their differences from the glycine row). Also gives every amino-acid slot of rtab25 its
// three-letter and one-letter code.
#pragma once

// Parses both tables in lockstep into x_ala and xala_ (21 rows each) and computes the Ala-x
// differences. REQUIRES: the property table is built; a residue missing from it ends the
// process through get_restab_item.
void build_correction_tables();
