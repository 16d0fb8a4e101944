// The input's peak lists back in Sparky's form, assigned: every peak dimension that names a
// spin system (chain @-, sequence code @12 for its own atoms, @12-1 for the preceding
// residue's, as spingroup writes them) takes the residue the spin system was placed on (or the
// residue before it), so that Sparky or POKY show the assignment; peaks of unplaced spin
// systems and unassigned peaks keep "?".
#pragma once

#include <string>
#include <vector>

#include "input/nef_input.h"
#include "peak_list.h"
#include "search/consensus.h"

struct SparkyFile {
  std::string name;  // file name in the folder: the spectrum's frame name without
                     // nef_nmr_spectrum_, and .list ("hncacb.list"); _2 ... where names repeat
  std::string text;  // the whole .list file
};

// list with each dimension of a placed spin system's peaks under its residue (chain, sequence
// code, residue name; the atom kept), for outcomes (one per spin system of input), where the
// placement's confidence reaches min_confidence (as -o writes it). A dimension of another
// spin system becomes unassigned; one already under a residue stays.
PeakList assigned_peak_list(const PeakList& list, const NefInput& input,
                            const std::vector<SpinOutcome>& outcomes, double min_confidence);

// Every list of lists, assigned, as a Sparky file.
std::vector<SparkyFile> assigned_sparky_files(const std::vector<PeakList>& lists,
                                              const NefInput& input,
                                              const std::vector<SpinOutcome>& outcomes,
                                              double min_confidence);
