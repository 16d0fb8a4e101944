/*
 * cluster_carbons takes a strip's chosen peaks spectrum by spectrum. It matches each spectrum's
 * peaks, by solve_min_cost_matching, either to an existing cluster at half the squared deviation
 * from its mean or to a new-cluster column at a fixed price. clustering_moves then lists the
 * clusterings one peak move away, keeping only those whose changed clusters pass holds_together.
 * peak_kind supplies the CA/CB rule both use. Each cluster keeps a running sum so mean() needs no
 * rescan.
 */
#include "grouping/carbon_clusters.h"

#include <algorithm>
#include <cmath>

#include "min_cost_matching.h"

namespace {

// A cost that no clustering takes (finite, as the matching needs).
constexpr double forbidden = 1e9;

// Order in which a group's spectra start the clusters: those that show the most carbons first.
int spectrum_rank(Experiment experiment) {
  switch (experiment) {
    case Experiment::hncacb:
    case Experiment::hnco:
      return 0;
    case Experiment::hnca:
    case Experiment::hncaco:
      return 1;
    case Experiment::cbcaconh:
      return 2;
    default:
      return 3;
  }
}

void add_member(CarbonCluster& cluster, const std::vector<StripPeak>& peaks, int i) {
  cluster.members.push_back(i);
  cluster.sum += peaks[i].c;
}

// Whether cluster's peaks all lie within tol_c of their mean and are of one kind.
bool holds_together(const CarbonCluster& cluster, const std::vector<StripPeak>& peaks,
                    const StripContext& context) {
  const double mean = cluster.mean();
  // kind stays 0 until a member tells. A negative product means a +1 and a -1 are both present:
  // with kinds 0, +1, -1, the last gives (-1)(+1) < 0 and fails.
  int kind = 0;
  for (int i : cluster.members) {
    if (std::fabs(peaks[i].c - mean) > context.params.tol_c) return false;
    const int k = peak_kind(peaks[i], context);
    if (k * kind < 0) return false;
    if (k != 0) kind = k;
  }
  return true;
}

bool has_spectrum(const CarbonCluster& cluster, const std::vector<StripPeak>& peaks, int spectrum,
                  int except = -1) {
  for (int i : cluster.members)
    if (i != except && peaks[i].spectrum == spectrum) return true;
  return false;
}

// The sum is rebuilt from the remaining members rather than reduced by one peak's position.
CarbonCluster without(const CarbonCluster& cluster, const std::vector<StripPeak>& peaks, int i) {
  CarbonCluster rest;
  for (int m : cluster.members)
    if (m != i) add_member(rest, peaks, m);
  return rest;
}

}  // namespace

int peak_kind(const StripPeak& peak, const StripContext& context) {
  const Experiment experiment = context.experiments[peak.spectrum];
  if (experiment == Experiment::hnca || experiment == Experiment::hncoca) return 1;
  // An HNCACB peak tells only when its spectrum's sign convention is known and its height is
  // finite and nonzero. For example, a negative height with convention -1 gives +1, a CA.
  if (experiment == Experiment::hncacb && context.signs[peak.spectrum] != 0 &&
      std::isfinite(peak.height) && peak.height != 0.0)
    return (peak.height > 0 ? 1 : -1) * context.signs[peak.spectrum];
  return 0;
}

Clustering cluster_carbons(const std::vector<StripPeak>& peaks, const std::vector<int>& chosen,
                           const StripContext& context) {
  std::vector<int> spectra;
  for (int i : chosen) spectra.push_back(peaks[i].spectrum);
  std::sort(spectra.begin(), spectra.end(), [&](int a, int b) {
    const int ra = spectrum_rank(context.experiments[a]);
    const int rb = spectrum_rank(context.experiments[b]);
    return ra != rb ? ra < rb : a < b;
  });
  // unique finds every repeat because equal spectrum numbers have equal rank and so sort next to
  // each other.
  spectra.erase(std::unique(spectra.begin(), spectra.end()), spectra.end());
  const double tol = context.params.tol_c;
  const double sd = tol / deviations_per_tolerance;
  // With sd = tol / deviations_per_tolerance, a peak exactly tol from a mean costs 0.5*(tol/sd)^2,
  // the same as opening a cluster, whatever the constant's value. So a fitting peak joins a
  // cluster unless the matching gains elsewhere.
  const double new_cluster_cost = 0.5 * deviations_per_tolerance * deviations_per_tolerance;
  Clustering clusters;
  std::vector<int> kinds;  // of each cluster, as peak_kind of the members that tell
  for (int spectrum : spectra) {
    std::vector<int> rows;
    for (int i : chosen)
      if (peaks[i].spectrum == spectrum) rows.push_back(i);
    const int m = static_cast<int>(rows.size());
    const int k = static_cast<int>(clusters.size());
    // There are m rows and k + m columns: the k existing clusters, then m new-cluster columns at
    // one price, so each peak can always open a cluster of its own.
    std::vector<double> cost(static_cast<std::size_t>(m) * (k + m), new_cluster_cost);
    for (int r = 0; r < m; ++r) {
      const StripPeak& peak = peaks[rows[r]];
      const int kind = peak_kind(peak, context);
      for (int j = 0; j < k; ++j) {
        const double d = peak.c - clusters[j].mean();
        // A product of zero lets a peak that does not tell join any cluster, and a peak that tells
        // join a cluster that does not.
        const bool fits = std::fabs(d) <= tol && kind * kinds[j] >= 0;
        // forbidden is far above new_cluster_cost, so a peak beyond tol or of the other kind opens
        // a cluster instead.
        cost[r * (k + m) + j] = fits ? 0.5 * (d / sd) * (d / sd) : forbidden;
      }
    }
    const std::vector<int> match = solve_min_cost_matching(cost, m, k + m);
    for (int r = 0; r < m; ++r) {
      int j = match[r];
      // Any column at or beyond k means a new cluster; the new ones are appended in row order,
      // whichever of the m columns was chosen.
      if (j >= k) {
        j = static_cast<int>(clusters.size());
        clusters.emplace_back();
        kinds.push_back(0);
      }
      add_member(clusters[j], peaks, rows[r]);
      // A cluster takes its kind from the first member that tells, which may come from a later
      // spectrum than its first peak.
      if (kinds[j] == 0) kinds[j] = peak_kind(peaks[rows[r]], context);
    }
  }
  return clusters;
}

std::vector<Clustering> clustering_moves(const Clustering& clustering,
                                         const std::vector<StripPeak>& peaks,
                                         const StripContext& context) {
  std::vector<Clustering> moves;
  const std::size_t n = clustering.size();
  for (std::size_t a = 0; a < n; ++a)
    for (int i : clustering[a].members) {
      const int spectrum = peaks[i].spectrum;
      // A peak within a quarter of the tolerance of its cluster's mean (two peaks within half
      // of it) is not split off: two carbons that close are one shift for any later use.
      if (clustering[a].members.size() > 1 &&
          std::fabs(peaks[i].c - clustering[a].mean()) > 0.5 * context.params.tol_c / 2) {
        Clustering split = clustering;
        split[a] = without(clustering[a], peaks, i);
        split.emplace_back();
        add_member(split.back(), peaks, i);
        // Only the shrunken cluster is checked; the single split-off peak has nothing to disagree
        // with.
        if (holds_together(split[a], peaks, context)) moves.push_back(std::move(split));
      }
      for (std::size_t b = 0; b < n; ++b) {
        // The target's mean must lie within tol_c of the peak before a move or swap is tried.
        if (b == a || std::fabs(peaks[i].c - clustering[b].mean()) > context.params.tol_c) continue;
        CarbonCluster target = clustering[b];
        const bool swap = has_spectrum(target, peaks, spectrum);
        if (swap) {
          // Swap i with b's peak of the same spectrum (each pair once: from the lower cluster).
          if (b < a) continue;
          int other = -1;
          for (int m : target.members)
            if (peaks[m].spectrum == spectrum) other = m;
          CarbonCluster from = without(clustering[a], peaks, i);
          add_member(from, peaks, other);
          target = without(target, peaks, other);
          add_member(target, peaks, i);
          // A swap keeps both clusters' sizes, so neither empties. The pair is kept only if both
          // changed clusters still hold together.
          if (!holds_together(from, peaks, context) || !holds_together(target, peaks, context))
            continue;
          Clustering swapped = clustering;
          swapped[a] = std::move(from);
          swapped[b] = std::move(target);
          moves.push_back(std::move(swapped));
        } else {
          add_member(target, peaks, i);
          if (!holds_together(target, peaks, context)) continue;
          Clustering moved = clustering;
          moved[b] = std::move(target);
          moved[a] = without(clustering[a], peaks, i);
          // Moving a cluster's only peak away empties it, and the empty cluster is dropped, so
          // this move leaves one cluster fewer.
          if (moved[a].members.empty()) moved.erase(moved.begin() + a);
          moves.push_back(std::move(moved));
        }
      }
    }
  return moves;
}
