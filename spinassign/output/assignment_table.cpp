/*
 * Builds the tab-separated result table and decides each status word. Each line takes its residue
 * and confidence from the input for fixed spin systems (confidence 1.00, no alternatives) and from
 * the search outcome otherwise. The alternatives are joined by alternatives_text, which names the
 * chain only when the sequence has several.
 */
#include "output/assignment_table.h"

#include <cmath>

#include "format_text.h"
#include "messages.h"

namespace {

bool several_chains(const ProteinSequence& sequence) {
  // Returns true as soon as any residue's chain differs from the first residue's chain.
  for (const SequenceResidue& residue : sequence.residues)
    if (residue.chain != sequence.residues.front().chain) return true;
  return false;
}

std::string alternatives_text(const ProteinSequence& sequence, const SpinOutcome& outcome) {
  // "." fills an empty column so the line keeps its seven columns.
  if (outcome.alternatives.empty()) return ".";
  const bool qualified = several_chains(sequence);
  std::string text;
  for (const Alternative& alternative : outcome.alternatives) {
    if (!text.empty()) text += ',';
    // A negative residue means searches that left the spin system out. It prints as "." with its
    // share, for example ".:0.25".
    if (alternative.residue < 0) {
      text += '.';
    } else {
      const SequenceResidue& residue = sequence.residues[alternative.residue];
      if (qualified) text += tsv_field(residue.chain) + ':';
      text += tsv_field(residue.sequence_code);
    }
    text += format_text(":%.2f", alternative.share);
  }
  return text;
}

}  // namespace

const char* placement_status(const SpinSystemShifts& spin, const SpinOutcome& outcome) {
  // Fixed is decided first, so a fixed spin system's outcome never affects its status.
  if (spin.fixed_residue >= 0) return "fixed";
  if (outcome.residue < 0) return "unassigned";
  // Decided on the confidence as the table prints it (two decimals), so that a line reading
  // 0.80 is confident whatever the digits after.
  const bool confident =
      std::lround(outcome.confidence * 100.0) >= std::lround(confident_threshold * 100.0);
  return confident ? "confident" : "tentative";
}

std::string assignment_table(const NefInput& input, const std::vector<SpinOutcome>& outcomes) {
  std::string table = table_header;
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    const SpinSystemShifts& spin = input.spins[s];
    const SpinOutcome& outcome = outcomes[s];
    // A fixed spin system ignores its outcome: its residue and 1.0 come from the input.
    const int r = spin.fixed_residue >= 0 ? spin.fixed_residue : outcome.residue;
    const double confidence = spin.fixed_residue >= 0 ? 1.0 : outcome.confidence;
    const std::string none = ".";
    // The pointer is null for an unassigned spin system, which prints "." as chain, code and name.
    const SequenceResidue* residue = r >= 0 ? &input.sequence.residues[r] : nullptr;
    table += tsv_field(spin.name) + '\t' + tsv_field(residue ? residue->chain : none) + '\t' +
             tsv_field(residue ? residue->sequence_code : none) + '\t' +
             tsv_field(residue ? residue->name : none) + format_text("\t%.2f\t", confidence) +
             placement_status(spin, outcome) + '\t' +
             (spin.fixed_residue >= 0 ? none : alternatives_text(input.sequence, outcome)) + '\n';
  }
  return table;
}
