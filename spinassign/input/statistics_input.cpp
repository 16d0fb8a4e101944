#include "input/statistics_input.h"

#include <sstream>

#include "atom_classes.h"
#include "classifier_data.h"
#include "input_error.h"
#include "stats_reader.h"

namespace {

// The class statistics of data as the model's table, with each type's residue count.
ShiftStatistics shift_statistics_of(const ClassifierData& data) {
  ShiftStatistics statistics;
  for (int k = 0; k < data.key_count; ++k) {
    std::istringstream key(data.cs_keys[k]);
    std::string residue, atom, type;
    key >> residue >> atom >> type;
    const int t = aa3_index(residue.c_str());
    if (t < 0) continue;
    const ResidueStats& stats = data.sdata[data.res_num[k]];
    const int i = data.cs_num[k];
    statistics.types[t].atoms.push_back(
        {atom, type.empty() ? 'C' : type[0], stats.mean[i], stats.std_dev[i], stats.miss[i]});
    statistics.types[t].residues = stats.residues;
  }
  return statistics;
}

}  // namespace

StatisticsRead read_shift_statistics(const std::string& stats_path, const std::string& atoms_path) {
  const ClassFiles files{"spinassign", atoms_path.c_str(), stats_path.c_str()};
  ClassifierData data;
  StatisticsRead read;
  try {
    read_cs_to_analyse(files, data);
    read_stats(files, data);
  } catch (const InputError& error) {
    read.error = error.message;
    return read;
  }
  read.statistics = shift_statistics_of(data);
  return read;
}

StructureStatisticsRead read_structure_statistics(const std::string& prefix,
                                                  const std::string& atoms_path) {
  StructureStatisticsRead read;
  for (int k = 0; k < structure_count; ++k) {
    const StatisticsRead one = read_shift_statistics(structure_file_name(prefix, k), atoms_path);
    if (!one.error.empty()) {
      read.error = one.error;
      return read;
    }
    read.sets[k] = one.statistics;
  }
  return read;
}
