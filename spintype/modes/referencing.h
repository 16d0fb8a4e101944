// -reref: chemical shifts are measured against a reference compound, and a data set referenced
// differently (or wrongly) has all its 13C, or all its 15N, shifts off by one constant, which
// pushes every spin system away from the statistics. The offsets are estimated by maximum
// likelihood over the whole input: the pair (C, N) under which the spin systems are most
// likely, each spin system's likelihood summed over the classes. The model is the independent
// full-permutation likelihood (whose types factorise, so only the carbon and nitrogen factors
// are recomputed per offset) under the statistics in use: the mixture of the three sets with
// -ss, which matters, since under a single normal per atom the estimate follows the protein's
// helix and strand content instead of its referencing. Protons are left alone.
#pragma once

#include <optional>
#include <string>

#include "classifier_data.h"
#include "modes/unmeasured.h"
#include "offset_search.h"
#include "structure_stats.h"

// Estimates the offsets of data's spin systems under data's class statistics, or under the
// mixture of structure when given (for spin systems with a carbon shift, structure_mixture.h).
// Each class is weighed by the -seq prior of sequence when
// given, by the number of its residues in the statistics otherwise; a spin system of known
// type counts under its own class only; types without shifts weigh as unobserved says. A
// nucleus with fewer than reref_min_shifts shifts keeps offset 0. Spin systems with more than
// max_dp_shifts shifts of a type are left out of the estimate.
ReferencingOffsets estimate_offsets(ClassifierData& data, StructureStats* structure,
                                    UnobservedType unobserved,
                                    const std::optional<std::string>& sequence);

// Subtracts the offsets from every 13C and 15N shift of data.
void subtract_offsets(ClassifierData& data, const ReferencingOffsets& offsets);
