// The best explanation of one amide's strip: which of its carbon peaks are the same carbon seen
// in several spectra, and which carbon each is (own or i-1 CA, CB, C) or noise. Its cost, in
// nats (a negative log-likelihood against a background), is what the overlap resolution
// compares when it weighs giving a peak to one root or another.
#pragma once

#include <vector>

#include "model/carbon_label.h"
#include "model/grouping_params.h"
#include "peak_list.h"

// One carbon peak of a strip, its position corrected for its spectrum's referencing.
struct StripPeak {
  int spectrum = 0;  // index into StripContext::experiments
  double c = 0.0;    // 13C position, ppm
  double height = 0; // signed height; NaN when not given
};

// What every strip of one input shares: its spectra and their sign conventions.
struct StripContext {
  std::vector<Experiment> experiments;  // of every spectrum of the input
  std::vector<int> signs;               // per spectrum: +1 when its peaks follow the usual
                                        // signs, -1 when all are inverted, 0 when heights say
                                        // nothing (none given, or an experiment without signs)
  GroupingParams params;
};

struct StripLabelling {
  double cost = 0.0;                // nats; lower is a better explanation
  std::vector<CarbonLabel> labels;  // one per peak of the strip, in its order
};

// Nats a peak costs when it is explained as noise in a strip, instead of as a carbon.
inline constexpr double noise_peak_cost = 3.0;

// The cheapest labelling of peaks (any number, any spectra of context) as one amide's strip:
// peaks of one carbon agree within tol_c (one per spectrum), each label is given at most once,
// and the cost adds, for each label, the chance that each spectrum shows or misses it
// (model/experiment_pattern.h; a CB is not missed beside a glycine's CA), the density of its
// shift (model/carbon_priors.h), the signs, and own-stronger-than-i-1 heights.
StripLabelling label_strip(const std::vector<StripPeak>& peaks, const StripContext& context);
