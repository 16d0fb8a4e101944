/*
 * Reads the atom list and a statistics file through the suite's shared readers into one
 * ClassifierData, then regroups its key-indexed arrays into per-residue-type atom rows.
 * read_shift_statistics turns a reader's InputError into a message on StatisticsRead instead of
 * throwing. read_structure_statistics calls it once per secondary-structure file and checks each
 * result against the usual table with same_rows. It stops at the first file that fails either
 * step.
 */
#include "input/statistics_input.h"

#include <sstream>

#include "atom_classes.h"
#include "class_messages.h"
#include "classifier_data.h"
#include "format_text.h"
#include "input_error.h"
#include "stats_reader.h"

namespace {

// The class statistics of data as the model's table, with each type's residue count.
ShiftStatistics shift_statistics_of(const ClassifierData& data) {
  ShiftStatistics statistics;
  // Each key is parsed as whitespace-separated residue, atom and type; keys whose residue is not a
  // standard three-letter name are skipped.
  for (int k = 0; k < data.key_count; ++k) {
    std::istringstream key(data.cs_keys[k]);
    std::string residue, atom, type;
    key >> residue >> atom >> type;
    const int t = aa3_index(residue.c_str());
    if (t < 0) continue;
    const ResidueStats& stats = data.sdata[data.res_num[k]];
    const int i = data.cs_num[k];
    // res_num picks the residue's statistics and cs_num its column; an empty type field becomes
    // 'C', and has_row is set only when the statistics gave the atom a type character.
    statistics.types[t].atoms.push_back({atom, type.empty() ? 'C' : type[0], stats.mean[i],
                                         stats.std_dev[i], stats.miss[i],
                                         stats.atom_type[i] != '\0'});
    // Set again for each key of the type, so the last key's residue count is the one kept.
    statistics.types[t].residues = stats.residues;
  }
  return statistics;
}

// True when a and b (read under one atom list) give rows to the same atoms.
bool same_rows(const ShiftStatistics& a, const ShiftStatistics& b) {
  // Only the has_row flags are compared, index by index up to a's atom count. This needs b to have
  // at least as many atoms per type, which holds when both were read under one atom list.
  for (int t = 0; t < aa_count; ++t)
    for (std::size_t i = 0; i < a.types[t].atoms.size(); ++i)
      if (a.types[t].atoms[i].has_row != b.types[t].atoms[i].has_row) return false;
  return true;
}

}  // namespace

StatisticsRead read_shift_statistics(const std::string& stats_path, const std::string& atoms_path) {
  // The placement scores each atom on its own: a missing covariance block takes nothing away.
  const ClassFiles files{"spinassign", atoms_path.c_str(), stats_path.c_str(), false};
  ClassifierData data;
  StatisticsRead read;
  // An InputError from either reader leaves statistics at its default and returns the message;
  // main prints it and exits with status 1.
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
                                                  const std::string& atoms_path,
                                                  const std::string& stats_path,
                                                  const ShiftStatistics& usual) {
  StructureStatisticsRead read;
  // On the first refused file, sets may already hold the earlier classes.
  for (int k = 0; k < structure_count; ++k) {
    const std::string fname = structure_file_name(prefix, k);
    const StatisticsRead one = read_shift_statistics(fname, atoms_path);
    if (!one.error.empty()) {
      read.error = one.error;
      return read;
    }
    if (!same_rows(one.statistics, usual)) {
      // The message names the class file, the atom list and the usual statistics file.
      read.error = format_text(msg_structure_rows_differ, fname.c_str(), atoms_path.c_str(),
                               stats_path.c_str());
      return read;
    }
    read.sets[k] = one.statistics;
  }
  return read;
}
