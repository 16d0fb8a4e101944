// The whole placement, from the records to the answer: the scoring model, the cost tables, the
// start by min-cost matching and the annealing runs. Spin systems without any shift the atom
// list knows take no part (they come out left out, confidence 0); fixed ones stay on their
// residues.
#pragma once

#include <vector>

#include "model/energy_params.h"
#include "model/shift_statistics.h"
#include "model/spin_system.h"
#include "search/consensus.h"
#include "search/progress.h"
#include "search/search_params.h"

// The outcome for every spin system of spins (input order), on sequence; with structure (-ss),
// own and i-1 shifts are scored under the mixture of its classes (scoring_model.h).
std::vector<SpinOutcome> place_spin_systems(const ShiftStatistics& statistics,
                                            const StructureStatistics* structure,
                                            const std::vector<SpinSystemShifts>& spins,
                                            const ProteinSequence& sequence,
                                            const EnergyParams& energy, const SearchParams& search,
                                            Progress* progress);
