// The whole grouping, from the spectra's peaks to spin systems: referencing offsets (1H, 15N
// against the HSQC), the HSQC's peaks as amide roots, a first look at the strips for the 13C
// offsets, every peak placed on a root with overlaps resolved by the best explanation, the roots
// moved to their strips' centres and every peak placed again, roots of their own for strips
// without an HSQC peak, the final labels, side-chain roots set aside, and each spin system's
// shifts as the means of its peaks.
#pragma once

#include <vector>

#include "model/grouping.h"
#include "model/grouping_params.h"
#include "model/spectrum.h"

// Groups the peaks of spectra (any experiments; the first HSQC gives the roots). The same
// spectra and params give the same answer on every machine.
Grouping group_peaks(const std::vector<Spectrum>& spectra, const GroupingParams& params);
