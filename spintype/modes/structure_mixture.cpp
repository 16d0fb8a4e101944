#include "modes/structure_mixture.h"

#include <cstddef>
#include <vector>

#include "modes/classify.h"

namespace {

// The spin systems of data split by whether they carry a carbon shift, each part with data's
// classes. The parts hold views: a likelihood stored in a part lands in data's arrays.
struct CarbonParts {
  ClassifierData carbon;     // at least one carbon shift: the three sets
  ClassifierData no_carbon;  // no carbon shift: data's own statistics
};

CarbonParts split_by_carbon(const ClassifierData& data) {
  CarbonParts parts;
  for (ClassifierData* part : {&parts.carbon, &parts.no_carbon}) {
    part->class_count = data.class_count;
    part->class_residue = data.class_residue;
    part->sdata = data.sdata;
  }
  for (const SpinSystem& spin : data.vdata)
    (spin.C_num > 0 ? parts.carbon : parts.no_carbon).vdata.push_back(spin);
  parts.carbon.spin_count = static_cast<int>(parts.carbon.vdata.size());
  parts.no_carbon.spin_count = static_cast<int>(parts.no_carbon.vdata.size());
  return parts;
}

// Adds pass to estimate, its pairs' prices after those of the passes before.
void add_pass(ModeEstimate& estimate, const ModeEstimate& pass) {
  estimate.terms += pass.terms;
  estimate.total.terms += pass.total.terms;
  estimate.total.dp_steps += pass.total.dp_steps;
  estimate.seconds += pass.seconds;
  estimate.pair_seconds.insert(estimate.pair_seconds.end(), pass.pair_seconds.begin(),
                               pass.pair_seconds.end());
}

// Every pass priced by the bound (exact = false) or exactly, added up in estimate.
void price_passes(CarbonParts& parts, StructureStats& mix, Mode mode, bool exact,
                  ModeEstimate& estimate) {
  estimate = ModeEstimate{};
  auto price = [&](ClassifierData& part) {
    ModeEstimate pass;
    if (exact)
      estimate_mode_exact(part, mode, pass);
    else
      estimate_mode(part, mode, pass);
    add_pass(estimate, pass);
  };
  for (ClassStatsSet& set : mix.sets) {
    swap_class_stats(parts.carbon, set);
    price(parts.carbon);
    swap_class_stats(parts.carbon, set);
  }
  price(parts.no_carbon);
}

}  // namespace

void estimate_mixture_mode(const ClassifierData& data, StructureStats& mix, Mode mode,
                           ModeEstimate& estimate) {
  CarbonParts parts = split_by_carbon(data);
  price_passes(parts, mix, mode, false, estimate);
  if (estimate.terms > long_run_terms) price_passes(parts, mix, mode, true, estimate);
}

void fill_mixture_probas(ClassifierData& data, StructureStats& mix, Mode mode, Progress* progress,
                         UnobservedType unobserved) {
  CarbonParts parts = split_by_carbon(data);
  ClassifierData& carbon = parts.carbon;
  const std::size_t classes = static_cast<std::size_t>(data.class_count);
  const std::size_t pairs = static_cast<std::size_t>(carbon.spin_count) * classes;
  std::vector<double> mixed(pairs, 0.0);
  for (int k = 0; k < structure_count; ++k) {
    if (progress != nullptr) progress->pass_offset = static_cast<std::size_t>(k) * pairs;
    swap_class_stats(carbon, mix.sets[k]);
    fill_probas(carbon, mode, progress, unobserved);
    swap_class_stats(carbon, mix.sets[k]);
    for (std::size_t s = 0; s < carbon.vdata.size(); ++s)
      for (std::size_t c = 0; c < classes; ++c)
        mixed[s * classes + c] += mix.weight[k][c] * carbon.vdata[s].proba[c];
  }
  for (std::size_t s = 0; s < carbon.vdata.size(); ++s)
    for (std::size_t c = 0; c < classes; ++c) carbon.vdata[s].proba[c] = mixed[s * classes + c];
  if (progress != nullptr) progress->pass_offset = structure_count * pairs;
  fill_probas(parts.no_carbon, mode, progress, unobserved);
}
