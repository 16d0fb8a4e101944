// The statistics file and the atom list, read by the suite's shared readers, as the model's
// table: per residue type and atom, mean, deviation and missing fraction.
#pragma once

#include <string>

#include "model/shift_statistics.h"

struct StatisticsRead {
  ShiftStatistics statistics;
  std::string error;  // the readers' complete message when the atom list is refused, else empty
};

// Reads the atom list atoms_path and the statistics file stats_path. The statistics reader
// itself ends the run on a malformed statistics file, with its message.
StatisticsRead read_shift_statistics(const std::string& stats_path, const std::string& atoms_path);
