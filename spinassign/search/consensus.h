// Several independent annealing runs from the same start, and what their agreement says: the
// answer is the lowest-energy run's placement; a spin system's confidence is the share of runs
// that put it on the same residue (or also left it out) times its local share in the answer
// (local_posterior.h: runs that agree on a near-tie are not sure of it), and the other residues
// the runs chose are its alternatives, with their shares of runs.
#pragma once

#include <vector>

#include "search/link_candidates.h"
#include "search/placement.h"
#include "search/progress.h"
#include "search/search_params.h"

struct Alternative {
  int residue = -1;    // residue number, or -1 for "left out"
  double share = 0.0;  // share of runs, 0..1
};

struct SpinOutcome {
  int residue = -1;                       // residue in the answer, or -1 when left out
  double confidence = 0.0;                // share of runs that agree, 0..1
  std::vector<Alternative> alternatives;  // the other choices, largest share first
};

struct SearchOutcome {
  std::vector<SpinOutcome> spins;  // by spin system, input order
  double energy = 0.0;             // energy of the answer, nats
  std::vector<double> run_energies;  // final energy of every run, nats
};

// Runs params.runs annealings from start (each with its own random stream drawn from
// params.seed), showing their progress (may be null), and gathers them. Fixed spin systems
// come out with confidence 1.
SearchOutcome search_placements(const CostTables& tables, const LinkCandidates& candidates,
                                const MovableSets& sets, const Placement& start,
                                const SearchParams& params, Progress* progress);
