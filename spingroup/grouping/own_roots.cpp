/*
 * Turns peaks left without a root into roots of their own, and picks out the peaks in a root's
 * strip that lie apart from that strip. Both tasks join peaks with a union-find over index arrays.
 * gather_strips links peaks close in 1H and 15N across all spectra. strays links peaks of one
 * spectrum into chains and keeps, per spectrum, the chain whose mean is nearest the root.
 * add_own_roots gathers strips from peaks of carbon experiments, labels each strip, and turns it
 * into a flag_no_hsqc root only when enough labelled peaks in enough spectra remain.
 */
#include "grouping/own_roots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "model/experiment_pattern.h"

namespace {

// Path halving: each step points x at its grandparent, which keeps later lookups short.
int find(std::vector<int>& parent, int x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

}  // namespace

std::vector<std::vector<PeakRef>> gather_strips(const GroupingState& state,
                                                const std::vector<PeakRef>& orphans) {
  const GroupingParams& params = state.context.params;
  const auto at = [&](int i) -> const SpectrumPeak& {
    return state.spectra[orphans[i].spectrum].peaks[orphans[i].peak];
  };
  const int m = static_cast<int>(orphans.size());
  std::vector<int> order(m), parent(m);
  std::iota(order.begin(), order.end(), 0);
  std::iota(parent.begin(), parent.end(), 0);
  // Sorting by 15N, with index as the tie-break, fixes the order so the same peaks always give the
  // same strips.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return at(a).n != at(b).n ? at(a).n < at(b).n : a < b; });
  // The sweep stops once 15N differences exceed tol_n. Linking is transitive, so a chain of close
  // peaks can form a strip wider than the tolerances.
  for (int x = 0; x < m; ++x)
    for (int y = x + 1; y < m && at(order[y]).n - at(order[x]).n <= params.tol_n; ++y)
      if (std::fabs(at(order[y]).h - at(order[x]).h) <= params.tol_h)
        parent[find(parent, order[y])] = find(parent, order[x]);
  std::vector<std::vector<PeakRef>> strips;
  std::vector<int> strip_of(m, -1);
  // Strips come out in the order of each one's first peak in orphans.
  for (int i = 0; i < m; ++i) {
    int& slot = strip_of[find(parent, i)];
    if (slot < 0) {
      slot = static_cast<int>(strips.size());
      strips.emplace_back();
    }
    strips[slot].push_back(orphans[i]);
  }
  return strips;
}

std::vector<PeakRef> strays(const GroupingState& state, const Root& root) {
  const GroupingParams& params = state.context.params;
  const double link_h = 3.0 * params.tol_h / within_strip_h_per_tolerance;
  const double link_n = 3.0 * params.tol_n / within_strip_n_per_tolerance;
  const double between_h = params.tol_h / deviations_per_tolerance;
  const double between_n = params.tol_n / deviations_per_tolerance;
  const auto at = [&](std::size_t i) -> const SpectrumPeak& {
    return state.spectra[root.strip[i].spectrum].peaks[root.strip[i].peak];
  };
  const int m = static_cast<int>(root.strip.size());
  std::vector<int> parent(m);
  std::iota(parent.begin(), parent.end(), 0);
  // Only peaks of the same spectrum are linked, so every chain lies within one spectrum.
  for (int x = 0; x < m; ++x)
    for (int y = x + 1; y < m; ++y)
      if (root.strip[x].spectrum == root.strip[y].spectrum &&
          std::fabs(at(x).h - at(y).h) <= link_h && std::fabs(at(x).n - at(y).n) <= link_n)
        parent[find(parent, y)] = find(parent, x);
  // Per chain: its peaks' summed 1H, 15N and count; for each spectrum the chain nearest the root.
  std::vector<double> sum_h(m, 0.0), sum_n(m, 0.0), count(m, 0.0);
  for (int i = 0; i < m; ++i) {
    const int c = find(parent, i);
    sum_h[c] += at(i).h;
    sum_n[c] += at(i).n;
    count[c] += 1.0;
  }
  std::map<int, std::pair<double, int>> nearest;  // spectrum -> (distance, chain)
  // Only chain representatives have a nonzero count. Distances are squared and scaled by tol /
  // deviations_per_tolerance, and on ties the first chain found is kept.
  for (int c = 0; c < m; ++c) {
    if (count[c] == 0.0) continue;
    const double dh = (sum_h[c] / count[c] - root.at.h) / between_h;
    const double dn = (sum_n[c] / count[c] - root.at.n) / between_n;
    const double distance = dh * dh + dn * dn;
    auto [it, inserted] = nearest.emplace(root.strip[c].spectrum, std::make_pair(distance, c));
    if (!inserted && distance < it->second.first) it->second = {distance, c};
  }
  std::vector<PeakRef> apart;
  for (int i = 0; i < m; ++i)
    if (nearest[root.strip[i].spectrum].second != find(parent, i)) apart.push_back(root.strip[i]);
  return apart;
}

std::vector<PeakRef> add_own_roots(GroupingState& state, const std::vector<PeakRef>& peaks) {
  std::vector<PeakRef> carbon_peaks, taken;
  for (const PeakRef& ref : peaks)
    if (experiment_carbons(state.spectra[ref.spectrum].experiment) != CarbonGroup::none)
      carbon_peaks.push_back(ref);
  int spectra_with_carbons = 0;
  for (const Spectrum& spectrum : state.spectra)
    spectra_with_carbons += experiment_carbons(spectrum.experiment) != CarbonGroup::none;
  // With two or more carbon spectra, a strip must span at least two of them; with one, such as an
  // HNCACB alone, one is enough.
  const int spectra_needed = std::min(2, spectra_with_carbons);
  for (const std::vector<PeakRef>& strip : gather_strips(state, carbon_peaks)) {
    AmidePoint at;
    for (const PeakRef& ref : strip) {
      at.h += state.spectra[ref.spectrum].peaks[ref.peak].h / static_cast<double>(strip.size());
      at.n += state.spectra[ref.spectrum].peaks[ref.peak].n / static_cast<double>(strip.size());
    }
    // Labels follow the strip's mean position over all its carbon peaks; the root's position is
    // then recomputed from the kept peaks alone.
    const StripLabelling labelling = strip_labelling(state, at, strip);
    std::vector<PeakRef> kept;
    std::vector<int> spectra;
    bool beyond_cb = false;  // a CA or a carbonyl: a strip of CBs alone is second picks
    for (std::size_t i = 0; i < strip.size(); ++i)
      if (labelling.labels[i] != CarbonLabel::noise) {
        kept.push_back(strip[i]);
        spectra.push_back(strip[i].spectrum);
        beyond_cb = beyond_cb || own_label(labelling.labels[i]) != CarbonLabel::cb;
      }
    std::sort(spectra.begin(), spectra.end());
    const long distinct = std::unique(spectra.begin(), spectra.end()) - spectra.begin();
    // A strip is dropped if it keeps fewer than two non-noise peaks, spans too few spectra, or
    // holds nothing whose own label is other than cb; its peaks are then not returned as taken.
    if (kept.size() < 2 || distinct < spectra_needed || !beyond_cb) continue;
    Root root;
    for (const PeakRef& ref : kept) {
      root.at.h += state.spectra[ref.spectrum].peaks[ref.peak].h / static_cast<double>(kept.size());
      root.at.n += state.spectra[ref.spectrum].peaks[ref.peak].n / static_cast<double>(kept.size());
    }
    root.strip = kept;
    root.flags = flag_no_hsqc;
    state.roots.push_back(std::move(root));
    taken.insert(taken.end(), kept.begin(), kept.end());
  }
  return taken;
}
