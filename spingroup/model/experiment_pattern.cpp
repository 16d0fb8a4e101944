#include "model/experiment_pattern.h"

namespace {

// Chance of the peak of each label (CA, CB, CA-1, CB-1, C, C-1) in a hand-picked list, from
// what real lists show (../shared/research/peak-lists.md): the own CA is almost never
// missing, the i-1 CA in 5 to 10% of the strips, the own CB in about 5%, the i-1 CB of an
// HNCACB in about 20% (the weakest transfer); the experiments built to show the i-1 carbons
// (HN(CO)CA, CBCA(CO)NH, HNCO) miss them rarely, HN(CA)CO's i-1 carbonyl is weak.
struct Pattern {
  Experiment experiment;
  double chance[carbon_label_count];
};

constexpr Pattern patterns[] = {
    {Experiment::hnca, {0.97, 0, 0.9, 0, 0, 0}},
    {Experiment::hncoca, {0, 0, 0.95, 0, 0, 0}},
    {Experiment::hncacb, {0.95, 0.93, 0.85, 0.75, 0, 0}},
    {Experiment::cbcaconh, {0, 0, 0.93, 0.9, 0, 0}},
    {Experiment::hnco, {0, 0, 0, 0, 0, 0.97}},
    {Experiment::hncaco, {0, 0, 0, 0, 0.92, 0.7}},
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

int usual_sign(Experiment experiment, CarbonLabel label) {
  if (observed_chance(experiment, label) == 0.0) return 0;
  if (experiment == Experiment::hncacb && own_label(label) == CarbonLabel::cb) return -1;
  return 1;
}
