#include "model/experiment_pattern.h"

namespace {

// Chance of the peak of each label (CA, CB, CA-1, CB-1, C, C-1) in a picked list, from what
// real lists show (../shared/research/peak-lists.md): the own CA almost never missing (0.99),
// the i-1 CA in 5 to 10% of the strips (0.92), the own CB in about 5% (0.95), the i-1 CB in
// about 20% (0.8); the notes give these for the HNCACB, and no other rates for the experiments
// built to show the i-1 carbons, so every experiment takes the rates of its carbons. The
// carbonyls, of which the notes say nothing, as the CAs (0.98 own, 0.93 i-1).
struct Pattern {
  Experiment experiment;
  double chance[carbon_label_count];
  double height[carbon_label_count];  // typical height relative to the strongest
};

constexpr Pattern patterns[] = {
    {Experiment::hnca, {0.99, 0, 0.92, 0, 0, 0}, {1, 0, 0.5, 0, 0, 0}},
    {Experiment::hncoca, {0, 0, 0.92, 0, 0, 0}, {0, 0, 1, 0, 0, 0}},
    {Experiment::hncacb, {0.99, 0.95, 0.92, 0.8, 0, 0}, {1, 0.6, 0.4, 0.3, 0, 0}},
    {Experiment::cbcaconh, {0, 0, 0.92, 0.8, 0, 0}, {0, 0, 1, 0.7, 0, 0}},
    {Experiment::hnco, {0, 0, 0, 0, 0, 0.93}, {0, 0, 0, 0, 0, 1}},
    {Experiment::hncaco, {0, 0, 0, 0, 0.98, 0.93}, {0, 0, 0, 0, 1, 0.45}},
};

}  // namespace

CarbonGroup experiment_carbons(Experiment experiment) {
  switch (experiment) {
    case Experiment::hnca:
    case Experiment::hncoca:
    case Experiment::hncacb:
    case Experiment::cbcaconh:
      return CarbonGroup::aliphatic;
    case Experiment::hnco:
    case Experiment::hncaco:
      return CarbonGroup::carbonyl;
    case Experiment::hsqc:
    case Experiment::unknown:
      break;
  }
  return CarbonGroup::none;
}

double observed_chance(Experiment experiment, CarbonLabel label) {
  if (label == CarbonLabel::noise) return 0.0;
  for (const Pattern& pattern : patterns)
    if (pattern.experiment == experiment) return pattern.chance[static_cast<int>(label)];
  return 0.0;
}

double typical_height(Experiment experiment, CarbonLabel label) {
  if (label == CarbonLabel::noise) return 0.0;
  for (const Pattern& pattern : patterns)
    if (pattern.experiment == experiment) return pattern.height[static_cast<int>(label)];
  return 0.0;
}

int usual_sign(Experiment experiment, CarbonLabel label) {
  if (observed_chance(experiment, label) == 0.0) return 0;
  if (experiment == Experiment::hncacb && own_label(label) == CarbonLabel::cb) return -1;
  return 1;
}
