// The spectra of a NEF file: every nef_nmr_spectrum save frame of its first data block as a
// peak list, with its dimensions (_nef_spectrum_dimension: which nucleus each measures), its
// magnetisation transfers and its peaks (_nef_peak: position per dimension, height, volume and
// each dimension's assignment). CcpNmr, NMRFx and CcpNmr-made CASD files write them this way.
// The reader never ends the program: what it finds wrong comes back as problems with whole
// messages, each tied to its list, so that a caller can leave out a spectrum it does not use
// (a NOESY) together with its faults. Problems of the STAR syntax itself are read_nef_entry's
// to report: a caller reads the molecular system from the same text with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "peak_list.h"

struct NefSpectra {
  std::vector<PeakList> lists;        // one for each spectrum frame, in file order
  std::vector<PeakProblem> problems;  // in file order; list is the index into lists
};

// Reads every spectrum of text, the contents of the file path (named in the messages and kept
// as each list's file). Columns are found by name, in any order; a peak loop's dimensions are
// its position_1 ... position_n columns. Rows with the same peak_id are one peak with several
// assignments (NEF's way of writing an ambiguous peak); their positions must agree. Errors: a
// spectrum without dimensions, dimension ids that are not 1..n, num_dimensions or position
// columns that disagree with the dimensions, a loop without a key column or with a tag twice,
// a position, height or volume that is not a finite number ("." stands for no height or
// volume). The experiment comes from experiment_type (experiment_from_name); a list of an
// experiment it does not name has Experiment::unknown and no problem for that.
NefSpectra read_nef_spectra(const std::string& path, std::string_view text);
