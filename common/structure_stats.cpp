#include "structure_stats.h"

#include <utility>
#include <vector>

#include "class_messages.h"
#include "input_error.h"
#include "stats_reader.h"

namespace {

// Whether each key of the atom list received a row of the statistics file data was read from.
std::vector<char> keys_with_row(const ClassifierData& data) {
  std::vector<char> with_row;
  for (int k = 0; k < data.key_count; ++k)
    with_row.push_back(data.sdata[data.res_num[k]].atom_type[data.cs_num[k]] != '\0');
  return with_row;
}

}  // namespace

void read_structure_stats(const ClassFiles& files, const std::string& prefix, ClassifierData& data,
                          StructureStats& mix) {
  std::vector<int> atom_num;
  for (const ResidueStats& r : data.sdata) atom_num.push_back(r.atom_num);
  const std::vector<char> usual_rows = keys_with_row(data);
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
    // The reader numbers the atoms with a row first, so the mixture relies on this file giving
    // rows to the same atoms as the usual one. The numbering alone does not tell: atoms without
    // a row that already stood last in their residue (a whole residue type left out, or its
    // last atom) keep their numbers.
    if (data.cs_num != numbers || keys_with_row(data) != usual_rows)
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
