// Start-up builders of the residue property table (rtab) and of the atom lists and the two
// random-coil shift sets (rtab25, rtab25n), from the library's built-in text. Called by
// init_coilkit in this order, on cleared tables, with the diagnostic stream open.
#pragma once

// Parses the property lines into rtab slots 1..26 (slot 0 stays empty) and sets nrtab to 27.
// A row with other than 8 fields is still stored, after a MISMATCH line on errout.
void build_property_table();

// Stores the atom lists and the first shift set in rtab25 and the second set in rtab25n, and
// lists the atom lists and the first set in lower case on errout, then "RESLIB_TAB25 : set".
void build_random_coil_sets();
