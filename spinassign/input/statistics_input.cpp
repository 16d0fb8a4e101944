#include "input/statistics_input.h"

#include <sstream>
#include <vector>

#include "atom_classes.h"
#include "params.h"
#include "records.h"
#include "stats_reader.h"

ShiftStatistics read_shift_statistics(const std::string& stats_path, const std::string& atoms_path) {
  ClassifierParams params;
  init_parameters(params);
  std::vector<char> stats_name(stats_path.begin(), stats_path.end()), atoms_name(atoms_path.begin(), atoms_path.end());
  stats_name.push_back('\0');
  atoms_name.push_back('\0');
  params.shifttally_fname = stats_name.data();
  params.input_atoms_fname = atoms_name.data();
  ClassifierData data;
  read_cs_to_analyse(params, data);
  read_stats(params, data);
  ShiftStatistics statistics;
  for (int k = 0; k < data.key_count; ++k) {
    std::istringstream key(data.cs_keys[k]);
    std::string residue, atom, type;
    key >> residue >> atom >> type;
    const int t = aa3_index(residue.c_str());
    if (t < 0) continue;
    const ResidueStats& stats = data.sdata[data.res_num[k]];
    const int i = data.cs_num[k];
    statistics.types[t].atoms.push_back({atom, type.empty() ? 'C' : type[0], stats.mean[i],
                                         stats.std_dev[i], stats.miss[i]});
  }
  return statistics;
}
