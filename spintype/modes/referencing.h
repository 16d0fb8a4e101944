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
#include "structure_stats.h"

// Fewest shifts of a nucleus in the input for an offset to be estimated; with fewer, that
// nucleus's offset is 0 (and a warning says so).
inline constexpr int reref_min_shifts = 10;

// Offsets searched, ppm: a grid of reref_grid_step over -reref_range..+reref_range, refined
// around the best grid point to reref_tolerance. Referencing errors of deposited data are
// a few ppm at most (TMS against DSS is about 2 ppm in 13C).
inline constexpr double reref_range = 5.0;
inline constexpr double reref_grid_step = 0.25;
inline constexpr double reref_tolerance = 0.002;

// Density (per ppm) given to each shift of a spin system that no class explains: the spin
// system's likelihood never falls below that of a spin system of such shifts, so one misfit
// (a shift of another spin system, a typing error) cannot pull the offsets its way. The
// threshold of the selected-permutation methods (about five standard deviations).
inline constexpr double reref_outlier_density = 1e-6;

// The estimate.
struct ReferencingOffsets {
  double carbon = 0.0;     // offset of the 13C shifts, ppm (to be subtracted)
  double nitrogen = 0.0;   // offset of the 15N shifts, ppm
  int spin_systems = 0;    // spin systems with a carbon or nitrogen shift (those estimated from)
  int carbon_shifts = 0;   // 13C shifts in the input
  int nitrogen_shifts = 0; // 15N shifts in the input
};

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
