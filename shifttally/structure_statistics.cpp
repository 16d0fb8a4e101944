/*
 * Splits the harvested shifts by secondary-structure class and writes one statistics file per
 * class. instance_labels gives every residue instance the label of the tracked residue it came
 * from. structure_subset keeps only one class's instances, renumbered from 0.
 * write_structure_statistics counts the labels. Then, for each class, it builds the subset,
 * computes and prints its statistics and covariances into that class's output, and checks the
 * flush.
 */
#include "structure_statistics.h"

#include <new>

#include "covariance.h"
#include "diagnostics.h"
#include "guarded.h"
#include "messages.h"
#include "secondary_structure.h"
#include "statistics.h"
#include "structure_files.h"

std::vector<std::vector<int>> instance_labels(const TallyData& data) {
  // label_residues labels the tracked residues; instance_residue maps each instance to an index
  // into those labels.
  const std::vector<int> labels = label_residues(data.structure.residues);
  std::vector<std::vector<int>> by_instance(aa_count);
  for (int c = 0; c < aa_count; ++c)
    for (int residue : data.structure.instance_residue[c])
      by_instance[c].push_back(labels[static_cast<std::size_t>(residue)]);
  return by_instance;
}

TallyData structure_subset(const TallyData& data, const std::vector<std::vector<int>>& labels,
                           int k) {
  TallyData sub;
  sub.atom_desc = data.atom_desc;
  sub.desc_count = data.desc_count;
  sub.cs_res = data.cs_res;
  sub.res_count.assign(aa_count, 0);
  // renumbered[c][i]: the instance number in the class of instance i of AA3 position c, or -1.
  std::vector<std::vector<int>> renumbered(aa_count);
  for (int c = 0; c < aa_count; ++c)
    for (int label : labels[c]) renumbered[c].push_back(label == k ? sub.res_count[c]++ : -1);
  const std::size_t n = static_cast<std::size_t>(data.desc_count);
  sub.cs_val.resize(n);
  sub.cs_count.assign(n, 0);
  sub.cs_mean.assign(n, 0.0f);
  for (std::size_t d = 0; d < n; ++d) {
    // The map is chosen by the description's own amino acid, because instance numbers count within
    // one AA3 position only.
    const std::vector<int>& to = renumbered[data.cs_res[d]];
    for (const InstanceShift& s : data.cs_val[d]) {
      const int instance = to[static_cast<std::size_t>(s.instance)];
      if (instance < 0) continue;
      sub.cs_val[d].push_back(InstanceShift{instance, s.value});
      // cs_mean holds the sum here; compute_stats turns it into the mean.
      sub.cs_mean[d] += s.value;  // single-precision running sum, as harvesting keeps it
      ++sub.cs_count[d];
    }
  }
  return sub;
}

void write_structure_statistics(const TallyData& data, const TallyParams& params,
                                StructureOutputs& outputs) {
  const std::vector<std::vector<int>> labels = instance_labels(data);
  int counts[structure_count + 1] = {};  // per class, and the instances not told last
  for (const std::vector<int>& of_residue : labels)
    for (int label : of_residue) ++counts[label == structure_unknown ? structure_count : label];
  tally_say(params.verbosity, level_info, stdout, msg_structure_counts, counts[structure_helix],
            counts[structure_strand], counts[structure_coil], counts[structure_count]);
  TallyParams class_params = params;
  // Zeroing pcc and plcc keeps correlation output out of the class files.
  class_params.pcc = 0;
  class_params.plcc = 0;
  for (int k = 0; k < structure_count; ++k) {
    TallyData sub;
    try {
      sub = structure_subset(data, labels, k);
    } catch (const std::bad_alloc&) {
      std::size_t shifts = 0;
      // The size reported is that of every stored shift, the most any one subset can hold.
      for (const std::vector<InstanceShift>& stored : data.cs_val) shifts += stored.size();
      report_alloc_failure(DIAG_HERE, static_cast<long long>(shifts * sizeof(InstanceShift)),
                           "(sub.cs_val)");
    }
    class_params.out_fname = structure_file_name(*params.structure_prefix, k);
    compute_stats(sub);
    print_stats(sub, class_params, outputs[k]);
    // Runs after print_stats, so the covariances come from the same subset as the table.
    compute_covariances(sub, class_params);
    print_covariances(sub, outputs[k]);
    // Checked now, so that the usual file is put in place only when these can be too.
    if (!output_flush(outputs[k]))
      tally_fail(params.verbosity, level_always, msg_output_failed, outputs[k].target.c_str(),
                 output_failure_reason());
  }
}
