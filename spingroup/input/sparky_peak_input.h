// Sparky peak lists as spingroup reads them: each -peaks EXP=file through the shared reader
// (nmrstar/sparky_list.h: nuclei told from labels or value ranges, which order was taken said
// in a note), and the protein's sequence from a one-letter file (nmrstar/sequence_text.h) as
// the molecular system.
#pragma once

#include <string>
#include <vector>

#include "input/peak_input.h"
#include "options.h"

// Reads every list of peak_files and the sequence file (its residues numbered from first).
// Fails on a file that cannot be read and on any error of the readers or of a list.
PeakInput read_sparky_peak_input(const std::vector<PeakFileOption>& peak_files,
                                 const std::string& sequence_fname, long first);
