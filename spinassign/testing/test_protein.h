// Hand-made proteins for the unit tests: a few residue types with round statistics, and spin
// systems cut from a list of per-residue shifts exactly as the experiments would see them (own
// shifts, copies of the preceding residue's CA and CB). Expected answers are known by
// construction: spin system k belongs to the residue it was cut from.
#pragma once

#include <string>
#include <vector>

#include "model/energy_params.h"
#include "model/shift_statistics.h"
#include "model/spin_system.h"

// H, N, CA and CB of ALA, GLY, SER and PRO (GLY without CB, PRO without H), means near the
// data bank's, deviations 0.5 (H), 4 (N) and 2 (C) ppm, nothing missing.
ShiftStatistics test_statistics();

// A chain of residues named by three-letter codes, sequence codes from 1.
ProteinSequence test_sequence(const std::vector<std::string>& names,
                              const std::string& chain = "A");

// Appends the residues of more to sequence, as a chain of its own.
void add_chain(ProteinSequence& sequence, const ProteinSequence& more);

// The true shifts of one residue, ppm (CB NaN for glycine).
struct ResidueShifts {
  double h, n, ca, cb;
};

// The spin system of residue r of sequence with true shifts (one per residue): own H (not for
// prolines), N, CA, CB, and copies of residue r-1's CA and CB unless r starts a chain. Named
// "@r" with r from 1.
SpinSystemShifts cut_spin_system(const ProteinSequence& sequence,
                                 const std::vector<ResidueShifts>& shifts, int r);

// Energy parameters without the broad tails, so that hand calculations stay short.
EnergyParams plain_energy();
