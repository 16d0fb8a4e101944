// The search's starting point: every movable spin system matched to its own residue (or left
// out) at the smallest sum of own and i-1 costs, by the min-cost matching. The links between
// free spin systems are left to the annealing; a link to a fixed neighbour is used here.
#pragma once

#include "search/placement.h"

// The best placement of the movable spin systems when each residue is scored on its own, with
// the fixed ones where they are.
Placement start_placement(const CostTables& tables, const MovableSets& sets,
                          const Placement& fixed_only);
