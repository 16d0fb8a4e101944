/*
 * Turns a sequence into a prior over classes. residue_counts tallies the letters that aa1_index
 * maps to a residue, and class_prior gives each class its residue's count plus prior_pseudo_count.
 * apply_sequence_prior then multiplies each spin system's likelihoods by that prior in place.
 */
#include "sequence/sequence_prior.h"

#include <cstddef>

std::array<int, aa_count> residue_counts(const std::string& residues) {
  std::array<int, aa_count> counts{};
  for (char letter : residues) {
    const int c = aa1_index(letter);
    if (c >= 0) ++counts[static_cast<std::size_t>(c)];
  }
  return counts;
}

std::vector<double> class_prior(const ClassifierData& data, const std::string& residues) {
  const std::array<int, aa_count> counts = residue_counts(residues);
  std::vector<double> prior(static_cast<std::size_t>(data.class_count));
  for (int c = 0; c < data.class_count; ++c)
    prior[static_cast<std::size_t>(c)] =
        counts[static_cast<std::size_t>(data.class_residue[static_cast<std::size_t>(c)])] +
        prior_pseudo_count;
  return prior;
}

void apply_sequence_prior(ClassifierData& data, const std::string& residues) {
  const std::vector<double> prior = class_prior(data, residues);
  // Known spin systems are scaled too, and a second call multiplies the prior in again.
  for (int s = 0; s < data.spin_count; ++s)
    for (int c = 0; c < data.class_count; ++c)
      data.vdata[s].proba[c] *= prior[static_cast<std::size_t>(c)];
}
