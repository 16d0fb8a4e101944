// -ss PREFIX: besides the usual statistics file, one statistics file per secondary-structure
// class (PREFIX.helix, PREFIX.strand, PREFIX.coil), each made from the residue instances of
// that class only, by the same steps and in the same format as the usual file, so that each is
// a statistics file spintype reads on its own. Instances whose class cannot be told go into none.
#pragma once

#include <array>
#include <vector>

#include "command_line.h"
#include "output_file.h"
#include "structure_files.h"
#include "tally_data.h"

// The structure class (or structure_unknown) of every residue instance: per AA3 position, by
// instance number. REQUIRES: get_data ran with data.structure.on.
std::vector<std::vector<int>> instance_labels(const TallyData& data);

// The harvest of data restricted to the instances whose label (instance_labels) is k,
// renumbered in their order: atom descriptions as in data, res_count the class's instances,
// cs_val their stored shifts, cs_count and cs_mean (the sum) over those shifts. Ready for
// compute_stats.
TallyData structure_subset(const TallyData& data, const std::vector<std::vector<int>>& labels,
                           int k);

// The three class files being written, by StructureClass.
using StructureOutputs = std::array<OutputFile, structure_count>;

// Writes the three class files of params.structure_prefix into outputs (table and covariance
// blocks; no correlation output) and checks that every byte arrived so far, without putting
// them in place: the caller commits them (finish_output) after the usual file, so that a
// failure leaves every earlier file as it was. At verbosity 3, says how many instances each
// class received. REQUIRES: get_data ran with data.structure.on (and drop_outliers, if asked,
// has run).
void write_structure_statistics(const TallyData& data, const TallyParams& params,
                                StructureOutputs& outputs);
