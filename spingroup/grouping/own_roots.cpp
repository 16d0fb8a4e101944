#include "grouping/own_roots.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/experiment_pattern.h"

namespace {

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
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return at(a).n != at(b).n ? at(a).n < at(b).n : a < b; });
  for (int x = 0; x < m; ++x)
    for (int y = x + 1; y < m && at(order[y]).n - at(order[x]).n <= params.tol_n; ++y)
      if (std::fabs(at(order[y]).h - at(order[x]).h) <= params.tol_h)
        parent[find(parent, order[y])] = find(parent, order[x]);
  std::vector<std::vector<PeakRef>> strips;
  std::vector<int> strip_of(m, -1);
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

std::vector<PeakRef> add_own_roots(GroupingState& state, const std::vector<PeakRef>& peaks) {
  std::vector<PeakRef> carbon_peaks, taken;
  for (const PeakRef& ref : peaks)
    if (experiment_carbons(state.spectra[ref.spectrum].experiment) != CarbonGroup::none)
      carbon_peaks.push_back(ref);
  int spectra_with_carbons = 0;
  for (const Spectrum& spectrum : state.spectra)
    spectra_with_carbons += experiment_carbons(spectrum.experiment) != CarbonGroup::none;
  const int spectra_needed = std::min(2, spectra_with_carbons);
  for (const std::vector<PeakRef>& strip : gather_strips(state, carbon_peaks)) {
    AmidePoint at;
    for (const PeakRef& ref : strip) {
      at.h += state.spectra[ref.spectrum].peaks[ref.peak].h / static_cast<double>(strip.size());
      at.n += state.spectra[ref.spectrum].peaks[ref.peak].n / static_cast<double>(strip.size());
    }
    const StripLabelling labelling = strip_labelling(state, at, strip);
    std::vector<PeakRef> kept;
    std::vector<int> spectra;
    for (std::size_t i = 0; i < strip.size(); ++i)
      if (labelling.labels[i] != CarbonLabel::noise) {
        kept.push_back(strip[i]);
        spectra.push_back(strip[i].spectrum);
      }
    std::sort(spectra.begin(), spectra.end());
    const long distinct = std::unique(spectra.begin(), spectra.end()) - spectra.begin();
    if (kept.size() < 2 || distinct < spectra_needed) continue;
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
