// Sparky (and POKY) peak lists: the .list files that `lt` writes and most scripts read.
//
//        Assignment         w1         w2         w3   Data Height
//
//      Y3N-S2CA-Y3H    120.512     52.104      8.214      -2371523
//             ?-?-?    118.200     58.311      7.902        953110
//
// A header names the columns: Assignment (optional), one w column per dimension in the file's
// order, then any of Data Height, Volume (a number and Sparky's fit method, "ga", "box"), S/N,
// line widths and others. A label gives each dimension's group and atom, dimensions joined by
// "-": "Y3N-S2CA-Y3H" is N of Tyr3, CA of Ser2, H of Tyr3; a later dimension may leave out the
// group to mean the one before it ("G16N-H"); "?" is an unassigned dimension. Sparky lists say
// nothing of nuclei, so the reader tells them from the labels' atoms where there are any and
// from the positions' value ranges otherwise, and says which it took.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "peak_list.h"

struct SparkyList {
  PeakList list;                      // named by the file's last path component
  std::vector<PeakProblem> problems;  // errors and warnings, list 0 (the file's only list)
  std::string order_note;             // "Note: ..." line saying which nucleus each w column
                                      // was taken to be and from what; empty when not told
};

// Reads text, the contents of the file path, as a peak list of experiment (hsqc, hnca, ...;
// its short name becomes the list's experiment_type). Labels are read into each dimension's
// assignment: chain "A" (Sparky has no chains), the group's number as the sequence code, its
// one-letter (or three-letter) amino acid as the residue name, and the atom, with Sparky's HN
// and CO written as NEF's H and C. Errors: no header, no peak rows, a position, height or
// volume that is not a number, a row shorter than the header, a label whose parts do not
// match the dimensions, labels that name atoms of two nuclei in one dimension, nuclei that
// neither labels nor value ranges tell apart, and whatever check_peak_list finds. Warnings: a
// label group that is not an amino acid and a number (its dimension read as unassigned).
SparkyList read_sparky_list(const std::string& path, std::string_view text, Experiment experiment);

// The nucleus each dimension measures, told from the positions alone: the assignment of the
// experiment's nuclei (one 1H, one 15N, one 13C for a 3D list) to the dimensions that puts the
// most positions inside their nucleus's usual range. Dimensions in fixed (not unknown) keep
// their nucleus. Unknown everywhere when there are no peaks, the count does not fit, or the
// best assignment leaves a dimension with fewer than half of its positions in range.
std::vector<Nucleus> nuclei_from_ranges(const std::vector<Peak>& peaks, Experiment experiment,
                                        const std::vector<Nucleus>& fixed);
