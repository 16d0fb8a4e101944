#include "output/assigned_nef.h"

#include "nef_rewrite.h"

std::string assigned_nef_text(std::string_view text, const NefInput& input,
                              const std::vector<SpinOutcome>& outcomes) {
  std::vector<NefRowEdit> edits(input.nef.shifts.size());
  // A spin system's copies go only where its own rows stay to carry it: one of copies alone
  // keeps its rows as they were, so that no shift leaves the file.
  std::vector<char> has_own_row(input.spins.size(), 0);
  for (std::size_t i = 0; i < edits.size(); ++i)
    if (input.spin_of_row[i] >= 0 && !input.copy_row[i]) has_own_row[input.spin_of_row[i]] = 1;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const int s = input.spin_of_row[i];
    if (s < 0 || input.spins[s].fixed_residue >= 0 || outcomes[s].residue < 0) continue;
    if (input.copy_row[i]) {
      if (has_own_row[s]) edits[i].action = NefRowAction::drop;
      continue;
    }
    const SequenceResidue& residue = input.sequence.residues[outcomes[s].residue];
    edits[i] = {NefRowAction::rewrite, residue.chain, residue.sequence_code, residue.name};
  }
  return rewrite_nef_shifts(text, input.nef, edits);
}
