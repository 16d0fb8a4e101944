/*
 * Scores a root's strip, the peaks placed on one amide. position_cost measures, spectrum by
 * spectrum, how far the peaks' 1H and 15N lie from the amide at and from each other.
 * strip_labelling adds to that the cost of labelling the strip's carbon peaks with label_strip.
 * That labelling is kept in state.labelled, keyed by the sorted carbon peaks, so one set of peaks
 * is labelled once whatever order it comes in and whatever at is. position_cost depends on at, so
 * it is computed afresh on every call.
 */
#include "grouping/strips.h"

#include <algorithm>
#include <array>

#include "model/experiment_pattern.h"

double position_cost(const GroupingState& state, const AmidePoint& at,
                     const std::vector<PeakRef>& peaks) {
  const GroupingParams& params = state.context.params;
  // between_h and between_n are the spread of a spectrum's mean about the amide; within_h and
  // within_n are the spread of one peak about that mean. Both are taken from the user tolerances.
  const double between_h = params.tol_h / deviations_per_tolerance;
  const double between_n = params.tol_n / deviations_per_tolerance;
  const double within_h = params.tol_h / within_strip_h_per_tolerance;
  const double within_n = params.tol_n / within_strip_n_per_tolerance;
  // For each spectrum: the count and sums of its peaks' 1H and 15N and of their squares (a strip
  // holds few spectra: a short list searched in turn).
  std::vector<std::pair<int, std::array<double, 5>>> sums;
  // Each coordinate is stored as an offset from at, so a spectrum's mean offset is directly how
  // far its mean lies from the amide.
  for (const PeakRef& ref : peaks) {
    const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
    auto found = std::find_if(sums.begin(), sums.end(),
                              [&](const auto& entry) { return entry.first == ref.spectrum; });
    // The first peak of a spectrum appends a zeroed entry. The order of the entries does not
    // change the sum.
    if (found == sums.end()) found = sums.insert(sums.end(), {ref.spectrum, {0, 0, 0, 0, 0}});
    std::array<double, 5>& sum = found->second;
    const double h = peak.h - at.h, n = peak.n - at.n;
    sum[0] += 1;
    sum[1] += h;
    sum[2] += n;
    sum[3] += h * h;
    sum[4] += n * n;
  }
  double cost = 0.0;
  for (const auto& [spectrum, sum] : sums) {
    // k is at least 1, since every entry is created together with a peak. h and n here are the
    // spectrum's mean offsets.
    const double k = sum[0], h = sum[1] / k, n = sum[2] / k;
    // The sum of squares minus k times the squared mean is the scatter about the mean; max stops
    // rounding from making it negative. Example: offsets 0.01 and 0.03 give 0.001 − 2·0.0004 =
    // 0.0002.
    const double scatter_h = std::max(0.0, sum[3] - k * h * h);
    const double scatter_n = std::max(0.0, sum[4] - k * n * n);
    cost += 0.5 * (scatter_h / (within_h * within_h) + scatter_n / (within_n * within_n));
    // The mean of k peaks varies about the amide by between² plus within²/k. With k = 1 the two
    // variances simply add.
    cost += 0.5 * (h * h / (between_h * between_h + within_h * within_h / k) +
                   n * n / (between_n * between_n + within_n * within_n / k));
  }
  // An empty peaks gives a cost of 0.
  return cost;
}

StripLabelling strip_labelling(const GroupingState& state, const AmidePoint& at,
                               const std::vector<PeakRef>& peaks) {
  // Holds indexes into peaks of the peaks whose spectrum shows carbons; HSQC peaks never enter it.
  std::vector<int> carbon_of;
  for (std::size_t i = 0; i < peaks.size(); ++i)
    if (experiment_carbons(state.spectra[peaks[i].spectrum].experiment) != CarbonGroup::none)
      carbon_of.push_back(static_cast<int>(i));
  // Sorting by spectrum and then peak makes the key the same for any order of the same peaks.
  std::sort(carbon_of.begin(), carbon_of.end(), [&](int a, int b) {
    return std::make_pair(peaks[a].spectrum, peaks[a].peak) <
           std::make_pair(peaks[b].spectrum, peaks[b].peak);
  });
  std::vector<std::pair<int, int>> key;
  for (int i : carbon_of) key.emplace_back(peaks[i].spectrum, peaks[i].peak);
  // labelled is mutable, so this lookup can fill the cache through a const state.
  auto found = state.labelled.find(key);
  if (found == state.labelled.end()) {
    std::vector<StripPeak> carbons;
    for (int i : carbon_of) {
      const SpectrumPeak& peak = state.spectra[peaks[i].spectrum].peaks[peaks[i].peak];
      carbons.push_back({peaks[i].spectrum, peak.c, peak.height});
    }
    // label_strip sees the carbons in sorted order, so labelled.labels[k] belongs to peak
    // carbon_of[k].
    found = state.labelled.emplace(std::move(key), label_strip(carbons, state.context)).first;
  }
  const StripLabelling& labelled = found->second;
  StripLabelling result;
  // Peaks left out of carbon_of keep the noise label.
  result.labels.assign(peaks.size(), CarbonLabel::noise);
  for (std::size_t k = 0; k < carbon_of.size(); ++k)
    result.labels[carbon_of[k]] = labelled.labels[k];
  // The cached cost is the labelling's alone. Position is added on each call because it depends on
  // at, which the key leaves out.
  result.cost = labelled.cost + position_cost(state, at, peaks);
  return result;
}
