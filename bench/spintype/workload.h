// The fixed synthetic workload of spintype's benchmark: an atom list of the 20 amino acids with
// backbone and side-chain atoms, a statistics file whose means, deviations, missing fractions
// and positive-definite covariances come from a fixed generator, and a stream of spin systems
// of 2 to 8 shifts for every residue type.
#pragma once

#include <string>

struct Workload {
  std::string atoms_path;   // atom list
  std::string stats_path;   // statistics file
  std::string stream_path;  // spin systems (max_shifts and below)
};

// Writes the three files into dir (which must exist); the stream holds, for every residue
// type, one spin system of each size from 2 to max_shifts shifts.
Workload write_workload(const std::string& dir, int max_shifts);
