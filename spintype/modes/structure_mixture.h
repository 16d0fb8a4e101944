// -ss: a residue type's shifts are not one normal distribution but three, one per secondary
// structure (helix, strand, coil), so every mode runs once under each of the three sets of
// class statistics and a class's likelihood is the weighted sum of the three, weighted by the
// share of the type's residues in each structure (structure_stats.h).
#pragma once

#include "classifier_data.h"
#include "modes/long_run.h"
#include "modes/mode.h"
#include "modes/unmeasured.h"
#include "structure_stats.h"

// Counts and prices the three passes of mode: their sums in estimate, pair_seconds the passes'
// one after another (pass k from k * spin_count * class_count on). Exact when the sum is
// announced (above long_run_terms), as estimate_mode is.
void estimate_mixture_mode(ClassifierData& data, StructureStats& mix, Mode mode,
                           ModeEstimate& estimate);

// Fills every spin system's proba[c] with sum over k of mix.weight[k][c] times mode's likelihood
// under set k (fill_probas, skip rule per set), adding helix, strand, coil in that order. With
// a progress record priced by estimate_mixture_mode, every pair of every pass is counted there.
// data's class statistics are the same afterwards.
void fill_mixture_probas(ClassifierData& data, StructureStats& mix, Mode mode, Progress* progress,
                         UnobservedType unobserved);
