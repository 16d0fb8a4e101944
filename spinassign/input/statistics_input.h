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

struct StructureStatisticsRead {
  StructureStatistics sets;
  std::string error;  // the readers' complete message when a file is refused, else empty
};

// Reads the three files of shifttally -ss prefix (prefix.helix, prefix.strand, prefix.coil)
// under the atom list atoms_path, each like a statistics file; refuses a file that gives rows
// to other atoms than usual (read from stats_path), since each class must score the same atoms.
StructureStatisticsRead read_structure_statistics(const std::string& prefix,
                                                  const std::string& atoms_path,
                                                  const std::string& stats_path,
                                                  const ShiftStatistics& usual);
