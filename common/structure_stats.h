// Statistics by secondary structure, read back: the three files of shifttally -ss PREFIX, each
// read like a single statistics file into class statistics of its own, and for every class the
// weight of each file: the share of that residue type's residues in each structure class. A
// program scores a spin system under each set in turn (swap_class_stats) and mixes the results;
// the usual statistics file stays the data record's own.
#pragma once

#include <string>
#include <vector>

#include "atom_classes.h"
#include "classifier_data.h"
#include "structure_files.h"

// The class statistics of one file, kept apart from the data record's own.
struct ClassStatsSet {
  std::vector<ResidueStats> sdata;        // class_count per-class views
  std::vector<ClassArrays> class_arrays;  // what sdata points into
};

// The three sets and their weights.
struct StructureStats {
  ClassStatsSet sets[structure_count];          // by StructureClass: helix, strand, coil
  std::vector<double> weight[structure_count];  // per class: share of its residues in the set, 0..1
};

// Reads the files structure_file_name(prefix, k) of every class k with read_stats (the atom list
// as in files) into mix.sets and sets mix.weight (structure_weights); data's own class
// statistics are left as they were. REQUIRES: read_cs_to_analyse and read_stats (of the usual
// file) have run. Throws InputError on a refused file, as read_stats does, and on a file that
// gives rows to other atoms of the atom list than the usual file.
void read_structure_stats(const ClassFiles& files, const std::string& prefix, ClassifierData& data,
                          StructureStats& mix);

// Sets every class's weights from the sets' residue counts: residues in set k over residues in
// all three; all three 0 for a class without a residue in any set.
void structure_weights(StructureStats& mix);

// Exchanges data's class statistics with set's; a second call puts them back. Views stay valid:
// only the vectors' buffers change hands.
void swap_class_stats(ClassifierData& data, ClassStatsSet& set);
