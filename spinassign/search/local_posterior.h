// How sure a placement is of each spin system, locally: the Boltzmann weight (at temperature
// 1, where the energy is a negative log-likelihood) of the spin system's residue against every
// placement that differs from it by one swap of two spin systems, one move to an empty residue,
// or leaving it out. Near-identical spin systems that the noise alone orders get about 1/2.
#pragma once

#include <vector>

#include "search/placement.h"

struct Alternative {
  int residue = -1;    // residue number, or -1 for "left out"
  double share = 0.0;  // 0..1
};

// Shares below this are not kept: they could not change a confidence written with two digits.
inline constexpr double smallest_local_share = 0.001;

// For every spin system: its current residue (first) and every single-change alternative with
// a share of at least smallest_local_share, the shares normalised over all alternatives (a
// fixed spin system: its residue with share 1; one left out: "left out" first).
std::vector<std::vector<Alternative>> local_posterior(const CostTables& tables,
                                                      const MovableSets& sets, Placement placement);
