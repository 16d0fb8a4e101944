// The carbon peaks of one amide's strip, as the labelling sees them, and what every strip of an
// input shares (its spectra, their sign conventions, the tolerances).
#pragma once

#include <vector>

#include "model/grouping_params.h"
#include "peak_list.h"

// One carbon peak of a strip, its position corrected for its spectrum's referencing.
struct StripPeak {
  int spectrum = 0;   // index into StripContext::experiments
  double c = 0.0;     // 13C position, ppm
  double height = 0;  // signed height; NaN when not given
};

struct StripContext {
  std::vector<Experiment> experiments;  // of every spectrum of the input
  std::vector<int> signs;               // for each spectrum: +1 when its peaks follow the usual
                                        // signs, -1 when all are inverted, 0 when heights say
                                        // nothing (none given, or an experiment without signs)
  GroupingParams params;
};
