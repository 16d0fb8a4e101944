#include "grouping/strips.h"

#include <algorithm>

#include "model/experiment_pattern.h"

double position_cost(const GroupingState& state, const AmidePoint& at,
                     const std::vector<PeakRef>& peaks) {
  const GroupingParams& params = state.context.params;
  const double sh = params.tol_h / deviations_per_tolerance;
  const double sn = params.tol_n / deviations_per_tolerance;
  double cost = 0.0;
  for (const PeakRef& ref : peaks) {
    const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
    const double zh = (peak.h - at.h) / sh, zn = (peak.n - at.n) / sn;
    cost += 0.5 * (zh * zh + zn * zn);
  }
  return cost;
}

StripLabelling strip_labelling(const GroupingState& state, const AmidePoint& at,
                               const std::vector<PeakRef>& peaks) {
  std::vector<int> carbon_of;
  for (std::size_t i = 0; i < peaks.size(); ++i)
    if (experiment_carbons(state.spectra[peaks[i].spectrum].experiment) != CarbonGroup::none)
      carbon_of.push_back(static_cast<int>(i));
  std::sort(carbon_of.begin(), carbon_of.end(), [&](int a, int b) {
    return std::make_pair(peaks[a].spectrum, peaks[a].peak) <
           std::make_pair(peaks[b].spectrum, peaks[b].peak);
  });
  std::vector<std::pair<int, int>> key;
  for (int i : carbon_of) key.emplace_back(peaks[i].spectrum, peaks[i].peak);
  auto found = state.labelled.find(key);
  if (found == state.labelled.end()) {
    std::vector<StripPeak> carbons;
    for (int i : carbon_of) {
      const SpectrumPeak& peak = state.spectra[peaks[i].spectrum].peaks[peaks[i].peak];
      carbons.push_back({peaks[i].spectrum, peak.c, peak.height});
    }
    found = state.labelled.emplace(std::move(key), label_strip(carbons, state.context)).first;
  }
  const StripLabelling& labelled = found->second;
  StripLabelling result;
  result.labels.assign(peaks.size(), CarbonLabel::noise);
  for (std::size_t k = 0; k < carbon_of.size(); ++k)
    result.labels[carbon_of[k]] = labelled.labels[k];
  result.cost = labelled.cost + position_cost(state, at, peaks);
  return result;
}
