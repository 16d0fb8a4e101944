#include "grouping/group_peaks.h"

#include <algorithm>
#include <cmath>

#include "grouping/offset_mode.h"
#include "grouping/own_roots.h"
#include "grouping/placement.h"
#include "grouping/referencing.h"
#include "grouping/side_chains.h"
#include "grouping/sign_convention.h"
#include "grouping/strip_chains.h"
#include "grouping/strips.h"
#include "model/experiment_pattern.h"

namespace {

// The spectrum whose amides the others' 1H and 15N are measured against: the first HSQC, else
// the reference of the aliphatic carbons, else of the carbonyls, else the first.
int amide_reference(const std::vector<Spectrum>& spectra) {
  for (CarbonGroup group : {CarbonGroup::none, CarbonGroup::aliphatic, CarbonGroup::carbonyl}) {
    const int reference = reference_spectrum(spectra, group);
    if (reference >= 0) return reference;
  }
  return spectra.empty() ? -1 : 0;
}

// The 1H and 15N offsets of every spectrum against the amide reference.
std::vector<SpectrumOffsets> amide_offsets(const std::vector<Spectrum>& spectra,
                                           const GroupingParams& params) {
  std::vector<SpectrumOffsets> offsets(spectra.size());
  const int reference = amide_reference(spectra);
  if (reference < 0) return offsets;
  std::vector<AmidePoint> points;
  for (const SpectrumPeak& peak : spectra[reference].peaks) points.push_back({peak.h, peak.n});
  const AmideIndex index = index_amides(std::move(points));
  for (std::size_t s = 0; s < spectra.size(); ++s)
    if (static_cast<int>(s) == reference)
      offsets[s].amide_reference = true;
    else
      offsets[s] = amide_offset(spectra[s].peaks, index, params);
  return offsets;
}

void remove_offsets(std::vector<Spectrum>& spectra, const std::vector<SpectrumOffsets>& offsets,
                    bool carbon) {
  for (std::size_t s = 0; s < spectra.size(); ++s)
    for (SpectrumPeak& peak : spectra[s].peaks) {
      if (carbon) {
        peak.c -= offsets[s].c;
      } else {
        peak.h -= offsets[s].h;
        peak.n -= offsets[s].n;
      }
    }
}

// The tolerance that covers three deviations of a scatter when that is at least
// widening_threshold times the given one (a scatter near the default is the default's to
// cover: a wider window only joins more amides), at most max_widening times it.
double widened(double tolerance, double spread) {
  const double covering = deviations_per_tolerance * spread;
  if (covering < widening_threshold * tolerance) return tolerance;
  return std::min(covering, max_widening * tolerance);
}

// Widens the 1H and 15N tolerances the user did not set to cover the scatter of the pairs the
// offsets rest on (peak against HSQC peak, both scattered), the most scattered list deciding.
void widen_amide_tolerances(const std::vector<SpectrumOffsets>& offsets, GroupingParams& params) {
  double spread_h = 0.0, spread_n = 0.0;
  for (const SpectrumOffsets& o : offsets) {
    spread_h = std::max(spread_h, o.spread_h);
    spread_n = std::max(spread_n, o.spread_n);
  }
  if (!params.fixed_h) params.tol_h = widened(params.tol_h, spread_h);
  if (!params.fixed_n) params.tol_n = widened(params.tol_n, spread_n);
}

// Widens the 13C tolerance the user did not set to cover the scatter of one peak (a pair's
// difference scatters by the square root of two more) of the 13C offsets' pairs.
void widen_carbon_tolerance(const std::vector<SpectrumOffsets>& offsets, GroupingParams& params) {
  double spread = 0.0;
  for (const SpectrumOffsets& o : offsets) spread = std::max(spread, o.spread_c / std::sqrt(2.0));
  if (!params.fixed_c) params.tol_c = widened(params.tol_c, spread);
}

GroupingState start_state(const std::vector<Spectrum>& spectra, const GroupingParams& params) {
  GroupingState state;
  state.spectra = spectra;
  state.context.params = params;
  for (const Spectrum& spectrum : spectra) {
    state.context.experiments.push_back(spectrum.experiment);
    state.context.signs.push_back(sign_convention(spectrum));
  }
  state.root_spectrum = reference_spectrum(spectra, CarbonGroup::none);
  if (state.root_spectrum >= 0) {
    const std::vector<SpectrumPeak>& peaks = spectra[state.root_spectrum].peaks;
    for (std::size_t p = 0; p < peaks.size(); ++p) {
      Root root;
      root.at = {peaks[p].h, peaks[p].n};
      root.spectrum = state.root_spectrum;
      root.peak = static_cast<int>(p);
      state.roots.push_back(root);
    }
  }
  return state;
}

// The 13C offsets, from the strips of a first look: each peak on its nearest root, the rest
// gathered into strips of their own.
void estimate_carbon_offsets(const GroupingState& state, std::vector<SpectrumOffsets>& offsets) {
  GroupingState look = state;
  const std::vector<PeakRef> orphans = place_peaks(look, true);
  std::vector<std::vector<PeakRef>> strips = gather_strips(look, orphans);
  for (const Root& root : look.roots) strips.push_back(root.strip);
  estimate_carbon_offsets(look.spectra, strips, state.context.params, offsets);
}

// Roots of their own from the orphans and the peaks the roots' strips explain as noise (the
// strip of an amide whose HSQC peak is missing may lie within another root's tolerances), but
// for a noise peak within tol_c of a carbon its strip explains: a second pick of that carbon (a
// doublet, a peak picked twice), no other amide's. The peaks the new roots take leave the
// strips they were noise in.
void take_own_roots(GroupingState& state, std::vector<PeakRef> peaks) {
  std::vector<std::vector<char>> noise(state.spectra.size());
  for (std::size_t s = 0; s < state.spectra.size(); ++s)
    noise[s].assign(state.spectra[s].peaks.size(), 0);
  const auto carbon_of = [&](const PeakRef& ref) {
    return state.spectra[ref.spectrum].peaks[ref.peak].c;
  };
  for (const Root& root : state.roots) {
    for (const PeakRef& ref : strays(state, root)) {
      peaks.push_back(ref);
      noise[ref.spectrum][ref.peak] = 1;
    }
    const StripLabelling labelling = strip_labelling(state, root.at, root.strip);
    for (std::size_t i = 0; i < root.strip.size(); ++i) {
      const PeakRef& ref = root.strip[i];
      if (noise[ref.spectrum][ref.peak]) continue;
      if (labelling.labels[i] != CarbonLabel::noise ||
          experiment_carbons(state.spectra[ref.spectrum].experiment) == CarbonGroup::none)
        continue;
      bool second_pick = false;
      for (std::size_t k = 0; k < root.strip.size(); ++k)
        second_pick = second_pick || (labelling.labels[k] != CarbonLabel::noise &&
                                      std::fabs(carbon_of(root.strip[k]) - carbon_of(ref)) <=
                                          state.context.params.tol_c);
      if (second_pick) continue;
      peaks.push_back(ref);
      noise[ref.spectrum][ref.peak] = 1;
    }
  }
  const std::size_t old_roots = state.roots.size();
  const std::vector<PeakRef> taken = add_own_roots(state, peaks);
  std::vector<std::vector<char>> gone = noise;
  for (auto& row : gone) std::fill(row.begin(), row.end(), 0);
  for (const PeakRef& ref : taken) gone[ref.spectrum][ref.peak] = noise[ref.spectrum][ref.peak];
  for (std::size_t r = 0; r < old_roots; ++r) {
    std::vector<PeakRef>& strip = state.roots[r].strip;
    strip.erase(
        std::remove_if(strip.begin(), strip.end(),
                       [&](const PeakRef& ref) { return gone[ref.spectrum][ref.peak] != 0; }),
        strip.end());
  }
}

// Whether the strip peak i of root counts for the amide's 1H and 15N: a peak without carbon
// (another HSQC), every peak of a side-chain root, a carbon with a label (a peak the strip
// explains as noise is placed at the amide but says nothing of it).
bool gives_amide(const GroupingState& state, const Root& root, const StripLabelling& labelling,
                 std::size_t i) {
  const Experiment experiment = state.spectra[root.strip[i].spectrum].experiment;
  return (root.flags & flag_side_chain) || experiment_carbons(experiment) == CarbonGroup::none ||
         labelling.labels[i] != CarbonLabel::noise;
}

Grouping make_grouping(const GroupingState& state, const std::vector<StripLabelling>& labels,
                       std::vector<SpectrumOffsets> offsets) {
  Grouping grouping;
  grouping.offsets = std::move(offsets);
  for (const Spectrum& spectrum : state.spectra)
    grouping.places.emplace_back(spectrum.peaks.size());
  bool has_carbons = false;
  for (Experiment experiment : state.context.experiments)
    has_carbons = has_carbons || experiment_carbons(experiment) != CarbonGroup::none;
  for (std::size_t r = 0; r < state.roots.size(); ++r) {
    const Root& root = state.roots[r];
    SpinGroup spin;
    spin.flags = root.flags;
    spin.root_spectrum = root.spectrum;
    spin.root_peak = root.peak;
    const int id = static_cast<int>(r);
    double h = 0.0, n = 0.0, amide_peaks = 0.0;
    double sum[carbon_label_count] = {}, count[carbon_label_count] = {};
    const auto place = [&](const PeakRef& ref, CarbonLabel label, bool amide) {
      const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
      grouping.places[ref.spectrum][ref.peak] = {id, label};
      ++spin.peaks;
      if (amide) {
        h += peak.h;
        n += peak.n;
        amide_peaks += 1.0;
      }
      if (label != CarbonLabel::noise) {
        sum[static_cast<int>(label)] += peak.c;
        count[static_cast<int>(label)] += 1;
      }
    };
    if (root.spectrum >= 0) place({root.spectrum, root.peak}, CarbonLabel::noise, true);
    int carbons = 0;
    const bool side_chain = root.flags & flag_side_chain;
    for (std::size_t i = 0; i < root.strip.size(); ++i) {
      const CarbonLabel label = side_chain ? CarbonLabel::noise : labels[r].labels[i];
      carbons += label != CarbonLabel::noise;
      place(root.strip[i], label, gives_amide(state, root, labels[r], i));
    }
    if (has_carbons && carbons == 0 && !(spin.flags & flag_side_chain)) spin.flags |= flag_no_strip;
    spin.h = h / amide_peaks;
    spin.n = n / amide_peaks;
    for (int l = 0; l < carbon_label_count; ++l)
      if (count[l] > 0) spin.carbon[l] = sum[l] / count[l];
    grouping.spins.push_back(spin);
  }
  return grouping;
}

}  // namespace

Grouping group_peaks(const std::vector<Spectrum>& spectra, const GroupingParams& given) {
  std::vector<SpectrumOffsets> offsets = amide_offsets(spectra, given);
  std::vector<Spectrum> corrected = spectra;
  remove_offsets(corrected, offsets, false);
  GroupingParams params = given;
  widen_amide_tolerances(offsets, params);
  GroupingState state = start_state(corrected, params);
  estimate_carbon_offsets(state, offsets);
  remove_offsets(state.spectra, offsets, true);
  widen_carbon_tolerance(offsets, state.context.params);
  std::vector<PeakRef> orphans = place_peaks(state, false);
  orphans = place_on_strip_centres(state, orphans);
  // Again from the roots' new centres, which scatter far less than a lone HSQC peak: where
  // amides overlap, a peak's position now tells its root better.
  for (Root& root : state.roots) root.strip.clear();
  orphans = place_peaks(state, false);
  take_own_roots(state, std::move(orphans));
  std::vector<StripLabelling> labels;
  for (const Root& root : state.roots)
    labels.push_back(strip_labelling(state, root.at, root.strip));
  flag_side_chains(state, labels);
  align_strips_across(state, labels);
  Grouping grouping = make_grouping(state, labels, std::move(offsets));
  grouping.params = state.context.params;
  return grouping;
}
