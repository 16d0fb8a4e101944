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

// One dimension of a peak that -keep keeps under the residue the input assigns it to.
struct KeptAtom {
  int list = 0;               // index into PeakInput::lists
  int peak = 0;               // index into the list's peaks
  int dimension = 0;          // index into the peak's dimensions
  std::string chain_code;     // the residue's chain (A)
  std::string sequence_code;  // its code (45), or "45-1" for an atom of the residue before
  std::string residue_name;   // the residue's name (LYS), "." on an i-1 row
  std::string atom_name;      // NEF atom name (H, N, CA, CB, C)
};

struct PeakInput {
  std::vector<NefResidue> sequence;         // the molecular system, chain after chain
  std::vector<PeakList> lists;              // every peak list read, in input order
  std::vector<int> list_spectrum;           // per list: its index among spectra, -1 when it is not
                                            // grouped (an experiment spingroup does not know)
  std::vector<Spectrum> spectra;            // the grouped lists, positions by nucleus, without the
                                            // peaks -keep keeps
  std::vector<std::vector<int>> list_peak;  // for each spectrum: the list's index of each peak
  std::vector<std::vector<char>> kept;      // per list: 1 for each peak -keep keeps as assigned
  std::vector<KeptAtom> kept_atoms;         // the assignments of the kept peaks, in list order
  std::vector<std::string> messages;        // warnings and errors, in the order met
  bool failed = false;                      // an error: nothing is to be written
};

// Takes lists into input: each list's problems (read_problems, whose list indexes lists, and
// with check, check_peak_list's) into messages, failing on an error of a list that is grouped;
// lists of unknown experiment are kept ungrouped with a warning. Fails when no list is grouped or
// the grouped lists hold no peak (source names the input in those messages: "'x.nef'", "-peaks").
void take_peak_lists(std::vector<PeakList> lists, const std::vector<PeakProblem>& read_problems,
                     bool check, const std::string& source, PeakInput& input);

// The spectrum a checked list (one 1H, one 15N and, for a triple-resonance experiment, one 13C
// dimension, in any order) gives the grouping.
Spectrum spectrum_of_list(const PeakList& list);
