// The statistics file and the atom list, read by the suite's shared readers, as the model's
// table: per residue type and atom, mean, deviation and missing fraction.
#pragma once

#include <string>

#include "model/shift_statistics.h"

// Reads the atom list atoms_path and the statistics file stats_path. Ends the run with the
// readers' messages on a file that cannot be read.
ShiftStatistics read_shift_statistics(const std::string& stats_path, const std::string& atoms_path);
