// -reref: a data set referenced differently (or wrongly) has all its 13C, or all its 15N,
// shifts off by one constant, which pushes every spin system away from the statistics and
// weakens the links to nothing. Before the placement, one 13C and one 15N offset for the whole
// input are estimated by maximum likelihood, as spintype -reref does (offset_search.h): every
// spin system's own shifts, and its i-1 copies, are a residue of unknown type, their likelihood
// the sum over the residue types of the sequence's share of that type times the energy's own
// (or i-1) term, under the mixture of the structure classes with -ss. Protons are left alone.
#pragma once

#include <vector>

#include "model/energy_params.h"
#include "model/shift_statistics.h"
#include "model/spin_system.h"
#include "offset_search.h"

// Estimates the offsets of the spin systems of spins that take part in the placement, under
// statistics (and the classes of structure when given) with the energy's terms. The types are
// weighed by the residues of sequence that can hold a spin system (for the own shifts) and by
// those that precede one (for the copies); a fixed spin system counts at its residue only, a
// spin system of known type under that type only. A nucleus with fewer than reref_min_shifts
// shifts (own and copies) keeps offset 0.
ReferencingOffsets estimate_offsets(const ShiftStatistics& statistics,
                                    const StructureStatistics* structure,
                                    const std::vector<SpinSystemShifts>& spins,
                                    const ProteinSequence& sequence, const EnergyParams& energy);

// Subtracts the offsets from every 13C and 15N shift of spins, own and copies (an atom's
// nucleus as statistics lists it; atoms it does not list are left as they are).
void subtract_offsets(std::vector<SpinSystemShifts>& spins, const ShiftStatistics& statistics,
                      const ReferencingOffsets& offsets);
