// What spingroup says on standard error besides warnings: the referencing offsets it removed
// from each spectrum, and how many peaks it could not place.
#pragma once

#include <string>
#include <vector>

#include "model/grouping.h"
#include "model/spectrum.h"

// One line for each spectrum that is not a reference: its 1H and 15N offsets against the amides
// (with the peak pairs they rest on), and its 13C offset against its carbons' reference;
// nothing for the reference spectra themselves and for spectra without peaks.
std::string offsets_text(const std::vector<Spectrum>& spectra, const Grouping& grouping);

// The tolerances grouping widened from those asked (params) to cover the peaks' scatter, one
// line; empty when none was.
std::string widened_text(const GroupingParams& params, const Grouping& grouping);

// The count of peaks not placed, for each spectrum, naming the output where they are unassigned;
// empty when every peak was placed.
std::string unplaced_text(const std::vector<Spectrum>& spectra, const Grouping& grouping,
                          const std::string& output);
