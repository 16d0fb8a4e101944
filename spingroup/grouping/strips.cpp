#include "grouping/strips.h"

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
  std::vector<StripPeak> carbons;
  std::vector<int> carbon_of;
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    const Spectrum& spectrum = state.spectra[peaks[i].spectrum];
    if (experiment_carbons(spectrum.experiment) == CarbonGroup::none) continue;
    const SpectrumPeak& peak = spectrum.peaks[peaks[i].peak];
    carbon_of.push_back(static_cast<int>(i));
    carbons.push_back({peaks[i].spectrum, peak.c, peak.height});
  }
  const StripLabelling labelled = label_strip(carbons, state.context);
  StripLabelling result;
  result.labels.assign(peaks.size(), CarbonLabel::noise);
  for (std::size_t k = 0; k < carbons.size(); ++k) result.labels[carbon_of[k]] = labelled.labels[k];
  result.cost = labelled.cost + position_cost(state, at, peaks);
  return result;
}
