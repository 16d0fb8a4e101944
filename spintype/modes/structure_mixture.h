// -ss: a residue type's shifts are not one normal distribution but three, one per secondary
// structure (helix, strand, coil), so every mode runs once under each of the three sets of
// class statistics and a class's likelihood is the weighted sum of the three, weighted by the
// share of the type's residues in each structure (structure_stats.h). The sets hold only
// residues whose structure their carbon shifts told; a spin system without any carbon shift,
// whose structure nothing tells, is scored under the usual statistics (data's own).
#pragma once

#include "classifier_data.h"
#include "modes/long_run.h"
#include "modes/mode.h"
#include "modes/unmeasured.h"
#include "structure_stats.h"

// Counts and prices the passes of mode (the three sets over the spin systems with a carbon
// shift, then data's statistics over the others): their sums in estimate, pair_seconds the
// passes' one after another. Exact when the sum is announced (above long_run_terms), as
// estimate_mode is.
void estimate_mixture_mode(const ClassifierData& data, StructureStats& mix, Mode mode,
                           ModeEstimate& estimate);

// Fills the proba[c] of every spin system with a carbon shift with the sum over k of
// mix.weight[k][c] times mode's likelihood under set k (fill_probas, skip rule per set), adding
// helix, strand, coil in that order, and that of every other spin system with mode's likelihood
// under data's own statistics. With a progress record priced by estimate_mixture_mode, every
// pair of every pass is counted there.
void fill_mixture_probas(ClassifierData& data, StructureStats& mix, Mode mode, Progress* progress,
                         UnobservedType unobserved);
