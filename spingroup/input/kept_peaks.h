// -keep: the peaks of a NEF input whose 1H dimension (else 15N) is assigned to a residue of the
// molecular system keep that assignment. They leave the grouping; each dimension assigned to
// that residue, or to the residue before it (its code, or the code and "-1"), becomes an atom of
// a fixed spin system, which spinassign keeps where it is.
#pragma once

#include <vector>

#include "input/peak_input.h"
#include "nef_entry.h"

// Marks in input the peaks of its grouped lists assigned to residues of sequence (the rows the
// molecular system was read from), records their atoms, and takes the peaks out of the spectra.
void keep_assigned_peaks(const std::vector<NefSequenceRow>& sequence, PeakInput& input);
