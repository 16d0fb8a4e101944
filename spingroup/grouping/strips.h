// The grouping's working state: the spectra with their referencing removed, the amide roots and
// the peaks each root holds so far (its strip), and the cost of a strip: how well its peaks lie
// on the root's amide and how well their carbons are explained (strip_labels.h). Each step of
// the grouping (placing peaks, resolving overlaps, new roots, side chains) works on it.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "grouping/amide_index.h"
#include "grouping/referencing.h"
#include "grouping/strip_labels.h"
#include "model/spectrum.h"

struct Root {
  AmidePoint at;               // the amide's position, ppm
  int spectrum = -1;           // the HSQC whose peak it is, -1 for a root of its own
  int peak = -1;               // that peak
  std::vector<PeakRef> strip;  // the other peaks placed on it, in placing order
  unsigned flags = 0;          // SpinFlag bits
};

struct GroupingState {
  std::vector<Spectrum> spectra;  // the input's, referencing removed
  StripContext context;           // their experiments and sign conventions, the tolerances
  int root_spectrum = -1;         // the HSQC whose peaks are the roots, -1 when none
  std::vector<Root> roots;
  // The labellings of the carbon peak sets met so far (sorted by spectrum and peak): the
  // overlap resolution and the later steps ask for the same strips again and again. A cache
  // of what the const spectra give, so kept mutable.
  mutable std::map<std::vector<std::pair<int, int>>, StripLabelling> labelled;
};

// The cost, in nats, of peaks at 1H, 15N of a root at: for each spectrum, half the squared
// deviations of its peaks about their mean in units of the scatter within one strip, and half
// the squared deviation of that mean from at in units of a strip's scatter about its amide (a
// third of each tolerance), summed.
double position_cost(const GroupingState& state, const AmidePoint& at,
                     const std::vector<PeakRef>& peaks);

// The labelling of the carbon peaks among peaks (others, of an HSQC, are labelled noise), as
// label_strip gives it for them in the order of spectrum and peak (so that a set of peaks has
// one labelling, whatever order it comes in), returned in the order of peaks, with
// position_cost added to its cost.
StripLabelling strip_labelling(const GroupingState& state, const AmidePoint& at,
                               const std::vector<PeakRef>& peaks);
