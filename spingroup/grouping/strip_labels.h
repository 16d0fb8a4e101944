// The best explanation of one amide's strip: which of its carbon peaks are one carbon seen in
// several spectra, and which carbon each is (own or i-1 CA, CB, C) or noise. Its cost, in nats
// (a negative log-likelihood against a background), is what the overlap resolution compares
// when it weighs giving a peak to one root or another.
#pragma once

#include <vector>

#include "grouping/strip_peak.h"
#include "model/carbon_label.h"

struct StripLabelling {
  double cost = 0.0;                // nats; lower is a better explanation
  std::vector<CarbonLabel> labels;  // one per peak of the strip, in its order
};

// Nats a peak costs when it is explained as noise in a strip, instead of as a carbon.
inline constexpr double noise_peak_cost = 1.5;
// Rounds of clustering moves tried after the first clustering.
inline constexpr int max_clustering_rounds = 4;

// The cheapest labelling of peaks (any number, any spectra of context) as one amide's strip:
// peaks of one carbon agree within tol_c (one for each spectrum; carbon_clusters.h, the first
// clustering and the moves from it while they lower the cost), each label is given at most
// once, and the cost adds, for each label, the chance that each spectrum shows or misses it
// (model/experiment_pattern.h; a CB is not missed beside a glycine's CA), the density of its
// shift (model/carbon_priors.h; a CB's given the CA beside it), the signs, and the heights
// (own stronger than i-1, noise weak).
StripLabelling label_strip(const std::vector<StripPeak>& peaks, const StripContext& context);

// A strip read the other way round: the labels with its CA and CA-1 exchanged (CB and CB-1 as
// then fit best), and what that costs beyond the strip's own reading.
struct SwappedStrip {
  double extra_cost = 0.0;          // nats, not negative; infinite when it cannot be read so
  std::vector<CarbonLabel> labels;  // one per peak, as labels
};

// The cheapest labelling of peaks that keeps the clusters of labels (the peaks of one label one
// carbon, each noise peak on its own) but gives its CA the label CA-1 and its CA-1 the label CA,
// against the cheapest labelling of the same clusters (aliphatic carbons only; the carbonyls
// keep their labels). An infinite extra cost when labels have no CA or no CA-1.
SwappedStrip swapped_strip(const std::vector<StripPeak>& peaks,
                           const std::vector<CarbonLabel>& labels, const StripContext& context);
