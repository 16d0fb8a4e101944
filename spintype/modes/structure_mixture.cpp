#include "modes/structure_mixture.h"

#include <cstddef>
#include <vector>

#include "modes/classify.h"

namespace {

// Every pass priced by the bound (exact = false) or exactly, added up in estimate.
void price_passes(ClassifierData& data, StructureStats& mix, Mode mode, bool exact,
                  ModeEstimate& estimate) {
  estimate = ModeEstimate{};
  for (ClassStatsSet& set : mix.sets) {
    ModeEstimate pass;
    swap_class_stats(data, set);
    if (exact)
      estimate_mode_exact(data, mode, pass);
    else
      estimate_mode(data, mode, pass);
    swap_class_stats(data, set);
    estimate.terms += pass.terms;
    estimate.total.terms += pass.total.terms;
    estimate.total.dp_steps += pass.total.dp_steps;
    estimate.seconds += pass.seconds;
    estimate.pair_seconds.insert(estimate.pair_seconds.end(), pass.pair_seconds.begin(),
                                 pass.pair_seconds.end());
  }
}

}  // namespace

void estimate_mixture_mode(ClassifierData& data, StructureStats& mix, Mode mode,
                           ModeEstimate& estimate) {
  price_passes(data, mix, mode, false, estimate);
  if (estimate.terms > long_run_terms) price_passes(data, mix, mode, true, estimate);
}

void fill_mixture_probas(ClassifierData& data, StructureStats& mix, Mode mode, Progress* progress,
                         UnobservedType unobserved) {
  const std::size_t classes = static_cast<std::size_t>(data.class_count);
  const std::size_t pairs = static_cast<std::size_t>(data.spin_count) * classes;
  std::vector<double> mixed(pairs, 0.0);
  for (int k = 0; k < structure_count; ++k) {
    if (progress != nullptr) progress->pass_offset = static_cast<std::size_t>(k) * pairs;
    swap_class_stats(data, mix.sets[k]);
    fill_probas(data, mode, progress, unobserved);
    swap_class_stats(data, mix.sets[k]);
    for (std::size_t s = 0; s < static_cast<std::size_t>(data.spin_count); ++s)
      for (std::size_t c = 0; c < classes; ++c)
        mixed[s * classes + c] += mix.weight[k][c] * data.vdata[s].proba[c];
  }
  for (std::size_t s = 0; s < static_cast<std::size_t>(data.spin_count); ++s)
    for (std::size_t c = 0; c < classes; ++c) data.vdata[s].proba[c] = mixed[s * classes + c];
}
