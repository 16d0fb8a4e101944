// Which peaks of a strip are one carbon seen in several spectra: clusters of peaks within the
// carbon tolerance of their mean, one peak for each spectrum, never a peak that can only be a CA
// with one that can only be a CB. A first clustering matches spectrum after spectrum; the
// moves one step away from a clustering (split a peak off, move it to another cluster near it,
// swap two peaks of one spectrum) let the labelling try the near alternatives when carbons lie
// close together (a CA and its i-1 CA 0.2 ppm apart).
#pragma once

#include <vector>

#include "grouping/strip_peak.h"

struct CarbonCluster {
  std::vector<int> members;  // indices into the strip's peaks, one for each spectrum
  double sum = 0.0;          // of their positions, ppm
  double mean() const { return sum / static_cast<double>(members.size()); }
};

using Clustering = std::vector<CarbonCluster>;

// +1 when a peak can only be a CA (HNCA, HN(CO)CA, a CA-signed HNCACB peak), -1 only a CB (a
// CB-signed HNCACB peak), 0 when it could be either.
int peak_kind(const StripPeak& peak, const StripContext& context);

// The first clustering of the peaks chosen (indices into peaks, all of one carbon group):
// spectrum after spectrum (those that show the most carbons first), each spectrum's peaks
// matched at least cost (squared deviation from the clusters' means) to the clusters so far,
// a peak that fits none (beyond tol_c, or of the other kind) starting a cluster of its own.
Clustering cluster_carbons(const std::vector<StripPeak>& peaks, const std::vector<int>& chosen,
                           const StripContext& context);

// The clusterings one move away from clustering: a peak of a cluster of several split off on
// its own; a peak moved to another cluster within tol_c of it that has none of its spectrum; two
// peaks of one spectrum swapped between their clusters; each only where every cluster it changes
// keeps its peaks within tol_c of their mean and of one kind.
std::vector<Clustering> clustering_moves(const Clustering& clustering,
                                         const std::vector<StripPeak>& peaks,
                                         const StripContext& context);
