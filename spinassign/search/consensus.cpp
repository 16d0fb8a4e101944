/*
 * Runs the annealer several times from one start and merges the runs. Each run gets its own random
 * stream, seeded from one master stream, so one params.seed always repeats the whole search. The
 * run with the lowest final energy gives the answer. Each run's end state goes through
 * local_posterior, and the shares are averaged into a map from residue to mean share for each spin
 * system. Confidence and alternatives are then read off those maps for the answer's residue.
 */
#include "search/consensus.h"

#include <algorithm>
#include <map>

#include "search/annealing.h"
#include "search/local_posterior.h"

SearchOutcome search_placements(const CostTables& tables, const LinkCandidates& candidates,
                                const MovableSets& sets, const Placement& start,
                                const SearchParams& params, Progress* progress) {
  RandomStream master = random_stream(params.seed);
  std::vector<Placement> finals;
  SearchOutcome outcome;
  // A runs value of zero or less still gives one run, so finals and run_energies are never empty
  // and best is a valid index.
  const int runs = std::max(1, params.runs);
  for (int k = 0; k < runs; ++k) {
    RandomStream rng = random_stream(random_bits(master));
    Placement placement = start;
    if (progress != nullptr) progress->run = k + 1, progress->runs = runs, progress->shown = -1;
    outcome.run_energies.push_back(
        anneal(tables, sets, candidates, params, rng, placement, progress));
    finals.push_back(std::move(placement));
  }
  end_progress(progress);
  // min_element returns the first of equal energies, so a tie goes to the earliest run.
  const int best =
      static_cast<int>(std::min_element(outcome.run_energies.begin(), outcome.run_energies.end()) -
                       outcome.run_energies.begin());
  outcome.energy = outcome.run_energies[best];
  outcome.spins.resize(tables.spin_count);
  // Each share is divided by runs as it is added, so every map value is the mean over all runs. A
  // residue missing from a run counts as zero there: shares 0.9, 0.9, 0.5 and none over four runs
  // give 0.575.
  std::vector<std::map<int, double>> mean(tables.spin_count);
  for (const Placement& placement : finals) {
    const std::vector<std::vector<Alternative>> local = local_posterior(tables, sets, placement);
    for (int s = 0; s < tables.spin_count; ++s)
      for (const Alternative& alternative : local[s])
        mean[s][alternative.residue] += alternative.share / runs;
  }
  for (int s = 0; s < tables.spin_count; ++s) {
    SpinOutcome& spin = outcome.spins[s];
    spin.residue = finals[best].residue_of[s];
    // operator[] inserts a zero when no run named the answer's residue. The min caps rounding that
    // can push a sum of 1/runs terms, as for a fixed spin system, just above 1.
    spin.confidence = std::min(1.0, mean[s][spin.residue]);
    for (const auto& [residue, share] : mean[s])
      if (residue != spin.residue && share >= min_alternative_share)
        spin.alternatives.push_back({residue, share});
    // The stable sort keeps map order (ascending residue, -1 first) among equal shares. The
    // answer's own residue was already excluded above.
    std::stable_sort(spin.alternatives.begin(), spin.alternatives.end(),
                     [](const Alternative& x, const Alternative& y) { return x.share > y.share; });
  }
  return outcome;
}
