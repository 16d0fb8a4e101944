#include "input/statistics_input.h"

#include <sstream>

#include "atom_classes.h"
#include "classifier_data.h"
#include "input_error.h"
#include "stats_reader.h"

StatisticsRead read_shift_statistics(const std::string& stats_path, const std::string& atoms_path) {
  const ClassFiles files{"spinassign", atoms_path.c_str(), stats_path.c_str()};
  ClassifierData data;
  StatisticsRead read;
  try {
    read_cs_to_analyse(files, data);
  } catch (const InputError& error) {
    read.error = error.message;
    return read;
  }
  read_stats(files, data);
  for (int k = 0; k < data.key_count; ++k) {
    std::istringstream key(data.cs_keys[k]);
    std::string residue, atom, type;
    key >> residue >> atom >> type;
    const int t = aa3_index(residue.c_str());
    if (t < 0) continue;
    const ResidueStats& stats = data.sdata[data.res_num[k]];
    const int i = data.cs_num[k];
    read.statistics.types[t].atoms.push_back(
        {atom, type.empty() ? 'C' : type[0], stats.mean[i], stats.std_dev[i], stats.miss[i]});
  }
  return read;
}
