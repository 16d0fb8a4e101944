// Referencing differences between spectra: every list is picked in its own spectrum, whose 1H,
// 15N and 13C axes may be referenced a little differently (by a few hundredths of a ppm in 1H,
// a few tenths in 15N and 13C). Left in, such an offset pushes peaks out of their amide's
// tolerance window; so each spectrum's offset is estimated from the peaks that match and removed
// before the grouping. 1H and 15N are measured against the reference amides (the HSQC's peaks),
// 13C against the reference spectrum of the same carbons (the HNCACB, else the HNCA, ...;
// the HNCO for the carbonyls), from peaks of one strip.
#pragma once

#include <vector>

#include "grouping/amide_index.h"
#include "model/grouping.h"
#include "model/grouping_params.h"
#include "model/spectrum.h"

// Largest offsets looked for, ppm: beyond, the spectra are not of one sample and referencing.
inline constexpr double max_offset_h = 0.1;
inline constexpr double max_offset_n = 1.0;
inline constexpr double max_offset_c = 2.0;

// The 1H and 15N offset of peaks against the reference amides (offset_mode.h over every pair
// within the largest offsets), with the number of pairs it rests on; 0, 0 when fewer than
// min_offset_pairs agree.
SpectrumOffsets amide_offset(const std::vector<SpectrumPeak>& peaks, const AmideIndex& reference,
                             const GroupingParams& params);

// One spectrum's peak within a strip.
struct PeakRef {
  int spectrum = 0;  // index of the spectrum
  int peak = 0;      // index of the peak in it
};

// The 13C offsets of spectra against the reference spectrum of their carbons, from the pairs
// of peaks within max_offset_c of each other in one strip (strips: each amide's peaks, 1H and
// 15N corrected or not); writes c, c_pairs and carbon_reference into offsets (one per
// spectrum).
void estimate_carbon_offsets(const std::vector<Spectrum>& spectra,
                             const std::vector<std::vector<PeakRef>>& strips,
                             const GroupingParams& params, std::vector<SpectrumOffsets>& offsets);

// The spectrum others of its carbon group (or, with group none, the amides) are measured
// against: the first HSQC for none; the first HNCACB, else HNCA, CBCA(CO)NH, HN(CO)CA for the
// aliphatic carbons; the first HNCO, else HN(CA)CO, for the carbonyls. -1 when there is none.
int reference_spectrum(const std::vector<Spectrum>& spectra, CarbonGroup group);
