// Several independent annealing runs from the same start, and what they say together: the
// answer is the lowest-energy run's placement; every run's end state gives each spin system a
// local distribution over residues (local_posterior.h), and their mean over the runs is its
// confidence (the share of its answer) and its alternatives (the other residues). Runs that
// disagree split the confidence; runs that agree on a near-tie do not hide it.
#pragma once

#include <vector>

#include "search/link_candidates.h"
#include "search/local_posterior.h"
#include "search/placement.h"
#include "search/progress.h"
#include "search/search_params.h"

// Alternatives below this mean share are not listed (they print as 0.00).
inline constexpr double min_alternative_share = 0.005;

struct SpinOutcome {
  int residue = -1;                       // residue in the answer, or -1 when left out
  double confidence = 0.0;                // mean share of the answer over the runs, 0..1
  std::vector<Alternative> alternatives;  // the other choices with a mean share of at least
                                          // min_alternative_share, largest first
};

struct SearchOutcome {
  std::vector<SpinOutcome> spins;    // by spin system, input order
  double energy = 0.0;               // energy of the answer, nats
  std::vector<double> run_energies;  // final energy of every run, nats
};

// Runs params.runs annealings from start (each with its own random stream drawn from
// params.seed), showing their progress (may be null), and gathers them. Fixed spin systems
// come out with confidence 1.
SearchOutcome search_placements(const CostTables& tables, const LinkCandidates& candidates,
                                const MovableSets& sets, const Placement& start,
                                const SearchParams& params, Progress* progress);
