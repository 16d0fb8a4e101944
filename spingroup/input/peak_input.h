// What spingroup reads, whichever way it came (a NEF file, or Sparky lists with a sequence):
// the molecular system, every peak list as read (to be written back labelled), and the lists
// of the experiments it groups as the grouping's spectra. Problems come back as whole
// messages; a failed reading has at least one "Error: " among them.
#pragma once

#include <string>
#include <vector>

#include "model/spectrum.h"
#include "nef_writer.h"
#include "peak_list.h"

struct PeakInput {
  std::vector<NefResidue> sequence;   // the molecular system, chain after chain
  std::vector<PeakList> lists;        // every peak list read, in input order
  std::vector<int> list_spectrum;     // per list: its index among spectra, -1 when it is not
                                      // grouped (an experiment spingroup does not know)
  std::vector<Spectrum> spectra;      // the grouped lists, positions by nucleus
  std::vector<std::string> messages;  // warnings and errors, in the order met
  bool failed = false;                // an error: nothing is to be written
};

// Takes lists into input: each list's problems (read_problems, whose list indexes lists, and
// check_peak_list's) into messages, failing on an error of a list that is grouped; lists of
// unknown experiment are kept ungrouped with a warning. Fails when no list is grouped or the
// grouped lists hold no peak (source names the input in those messages: "'x.nef'", "-peaks").
void take_peak_lists(std::vector<PeakList> lists, const std::vector<PeakProblem>& read_problems,
                     const std::string& source, PeakInput& input);

// The spectrum a checked list (one 1H, one 15N and, for a triple-resonance experiment, one 13C
// dimension, in any order) gives the grouping.
Spectrum spectrum_of_list(const PeakList& list);
