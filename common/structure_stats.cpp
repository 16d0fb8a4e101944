#include "structure_stats.h"

#include <utility>

#include "class_messages.h"
#include "input_error.h"
#include "stats_reader.h"

void read_structure_stats(const ClassFiles& files, const std::string& prefix, ClassifierData& data,
                          StructureStats& mix) {
  std::vector<int> atom_num;
  for (const ResidueStats& r : data.sdata) atom_num.push_back(r.atom_num);
  ClassStatsSet own;  // data's statistics as they were, put back at the end
  own.sdata = data.sdata;
  own.class_arrays = std::move(data.class_arrays);  // the arrays' buffers stay where they are
  for (int k = 0; k < structure_count; ++k) {
    // Each file is read into classes as read_cs_to_analyse left them.
    for (std::size_t c = 0; c < atom_num.size(); ++c) {
      data.sdata[c] = ResidueStats{};
      data.sdata[c].atom_num = atom_num[c];
    }
    data.class_arrays.assign(atom_num.size(), ClassArrays{});
    const std::string fname = structure_file_name(prefix, k);
    ClassFiles one = files;
    one.stats_fname = fname.c_str();
    const std::vector<int> numbers = data.cs_num;
    read_stats(one, data);
    // The reader numbers the atoms with a row first: the numbering stays as it was exactly when
    // this file gives rows to the same atoms as the usual one, which the mixture relies on.
    if (data.cs_num != numbers)
      throw_input_error(msg_structure_rows_differ, fname.c_str(), files.atoms_fname,
                        files.stats_fname);
    mix.sets[k].sdata = data.sdata;
    mix.sets[k].class_arrays = std::move(data.class_arrays);
  }
  data.sdata = own.sdata;
  data.class_arrays = std::move(own.class_arrays);
  structure_weights(mix);
}

void structure_weights(StructureStats& mix) {
  const std::size_t classes = mix.sets[0].sdata.size();
  for (std::vector<double>& w : mix.weight) w.assign(classes, 0.0);
  for (std::size_t c = 0; c < classes; ++c) {
    double total = 0.0;
    for (const ClassStatsSet& set : mix.sets) total += set.sdata[c].residues;
    if (total <= 0.0) continue;
    for (int k = 0; k < structure_count; ++k)
      mix.weight[k][c] = mix.sets[k].sdata[c].residues / total;
  }
}

void swap_class_stats(ClassifierData& data, ClassStatsSet& set) {
  std::swap(data.sdata, set.sdata);
  std::swap(data.class_arrays, set.class_arrays);
}
