// How sure a placement is of each spin system, locally: the Boltzmann weight (at temperature
// 1, where the energy is a negative log-likelihood) of the spin system's residue against every
// placement that differs from it by one swap of two spin systems, one move to an empty residue,
// or leaving it out. Near-identical spin systems that the noise alone orders get about 1/2.
#pragma once

#include <vector>

#include "search/placement.h"

// For every spin system: the share of its current residue among the single-change
// alternatives, 0..1 (1 for fixed spin systems; for one left out, the share of leaving it out).
std::vector<double> local_posterior(const CostTables& tables, const MovableSets& sets,
                                    Placement placement);
