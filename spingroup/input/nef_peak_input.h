// A NEF file as spingroup reads it: the molecular system (through nmrstar/nef_entry.h) and
// every spectrum (through nmrstar/nef_spectra.h), each list checked against its experiment.
// Assignments the peaks carry are ignored (the grouping starts afresh), but for -keep.
#pragma once

#include <string>
#include <string_view>

#include "input/peak_input.h"

// Reads text, the contents of the NEF file path; keep: -keep (kept_peaks.h). Fails on a file
// that is not NEF, a STAR syntax error, a missing molecular system, and any error of a grouped
// list.
PeakInput read_nef_peak_input(const std::string& path, std::string_view text, bool keep);
