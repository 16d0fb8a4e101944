// One run of simulated annealing over placements: from a start, moves are tried at a
// temperature that falls geometrically, each accepted with the Metropolis rule. A move changes
// the spin systems on a few residues (a single swap, a block of consecutive positions carried
// next to a link candidate, or two random blocks swapped); only those residues and their
// successors are re-scored.
#pragma once

#include "random_stream.h"
#include "search/link_candidates.h"
#include "search/placement.h"
#include "search/progress.h"
#include "search/search_params.h"

// Anneals placement in place with the random stream rng, showing its progress (may be null);
// returns its final energy.
double anneal(const CostTables& tables, const MovableSets& sets, const LinkCandidates& candidates,
              const SearchParams& params, RandomStream& rng, Placement& placement,
              Progress* progress);
