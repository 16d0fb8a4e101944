// One row of an NMR-STAR 2.1 assigned chemical-shift loop: assignment number, residue number,
// residue label, atom name, atom type, shift, shift error, ambiguity code. Newer entries (and
// the data bank's 2.1 renderings of them) carry the author's residue number as a second column;
// those rows are read with that column skipped instead of being lost.
#pragma once

#include <vector>

#include "coilkit_records.h"

// True when item's shift is a finite number; otherwise writes the not-a-number line to errout.
bool shift_is_finite(const BMRB_ITEM& item);

// Scans line into item; the item counts as a row only when all 7 values convert (the error
// column is skipped and not counted). With exactly 5 conversions (the author column shifted
// every field), or when author_listed (the loop header names _Residue_author_seq_code) and
// the second field is ".", the line is scanned again without its second field. With more than
// 4 conversions item's residue code becomes the label's first 4 characters in upper case; with
// 7 and a finite shift a copy is appended to rows. Returns the conversions of the scan that
// counted.
int read_shift_row(const char* line, bool author_listed, BMRB_ITEM& item,
                   std::vector<BMRB_ITEM>& rows);
