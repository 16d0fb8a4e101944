// Writing a peak list as a Sparky .list file, the form Sparky, POKY and most scripts read: a
// header of Assignment, w1 ... wn (the list's dimensions in its own order) and Data Height
// when every peak has a height, then one row per peak with its label and positions to 0.001
// ppm, as Sparky writes them.
#pragma once

#include <string>

#include "peak_list.h"

// The label of a peak: one part per dimension joined by "-", each the residue's one-letter
// code and number and the atom ("Y3N-S2CA-Y3H"), the group left out where it repeats the one
// before it ("G16N-CA-H"), "?" for a dimension not assigned to a residue (spin systems
// included) or to an amino acid Sparky cannot name by letter. NEF's H and C are Sparky's too.
std::string sparky_label(const Peak& peak);

// The whole .list file of list. Sparky has no chains: the labels leave them out. Heights are
// written in the fewest digits that read back the same.
std::string sparky_list_text(const PeakList& list);
