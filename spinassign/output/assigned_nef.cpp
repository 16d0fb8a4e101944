/*
 * Writes the search's placements back into the input NEF text. A first pass marks which spin
 * systems are written, which residues hold a spin system and which spin systems have rows of their
 * own rather than i-1 copies only. From those marks, a second pass makes one edit per shift row
 * and a third builds the renames that carry peaks and restraints along. rewrite_nef_assignments
 * applies both to the text. outcomes must hold one entry per input spin system, in the same order.
 */
#include "output/assigned_nef.h"

#include <cmath>
#include <set>
#include <utility>

#include "nef_rewrite.h"

namespace {

// The residue before r in its chain, or -1 at a chain's start.
int residue_before(const ProteinSequence& sequence, int r) {
  // Residue 0 and every chain start give -1. Residue 5, not starting a chain, gives 4.
  return r > 0 && !sequence.residues[static_cast<std::size_t>(r)].chain_start ? r - 1 : -1;
}

NefRowEdit moved_to(const SequenceResidue& residue) {
  return {NefRowAction::rewrite, residue.chain, residue.sequence_code, residue.name};
}

}  // namespace

bool placement_written(const SpinSystemShifts& spin, const SpinOutcome& outcome,
                       double min_confidence) {
  // Both sides are rounded to hundredths. With a bound of 0.8, a confidence of 0.796 becomes 80
  // and passes, while 0.794 becomes 79 and does not.
  return spin.fixed_residue < 0 && outcome.residue >= 0 &&
         std::lround(outcome.confidence * 100.0) >= std::lround(min_confidence * 100.0);
}

std::string assigned_nef_text(std::string_view text, const NefInput& input,
                              const std::vector<SpinOutcome>& outcomes, double min_confidence) {
  const std::vector<SequenceResidue>& residues = input.sequence.residues;
  std::vector<char> written(input.spins.size(), 0), has_own_row(input.spins.size(), 0);
  std::vector<char> holds(residues.size(), 0);  // a spin system is fixed or written there
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    written[s] = placement_written(input.spins[s], outcomes[s], min_confidence);
    // A fixed spin system holds its input residue. An unwritten placement holds nothing, so a
    // tentative placement leaves its residue free for copies.
    const int r = input.spins[s].fixed_residue >= 0 ? input.spins[s].fixed_residue
                  : written[s]                      ? outcomes[s].residue
                                                    : -1;
    if (r >= 0) holds[static_cast<std::size_t>(r)] = 1;
  }
  const std::size_t rows = input.nef.shifts.size();
  // A spin system has own rows when any row mapped to it is not an i-1 copy. Rows mapped to no
  // spin system (-1) are skipped.
  for (std::size_t i = 0; i < rows; ++i)
    if (input.spin_of_row[i] >= 0 && !input.copy_row[i]) has_own_row[input.spin_of_row[i]] = 1;

  std::vector<NefRowEdit> edits(rows);
  // Lets only the first copy row of each residue and atom move, so a later copy of the same atom
  // is dropped.
  std::set<std::pair<int, std::string_view>> kept_copies;  // (residue, NEF atom) written
  for (std::size_t i = 0; i < rows; ++i) {
    const int s = input.spin_of_row[i];
    // Rows of unwritten spin systems keep the default-constructed edit.
    if (s < 0 || !written[s]) continue;
    const int r = outcomes[s].residue;
    if (!input.copy_row[i]) {
      edits[i] = moved_to(residues[static_cast<std::size_t>(r)]);
      continue;
    }
    // A copies-only spin system keeps its rows unedited so that its shifts stay in the file.
    if (!has_own_row[s]) continue;
    const int before = residue_before(input.sequence, r);
    // insert runs only once the residue before is known to be free, so a copy refused for a held
    // residue claims no (residue, atom) slot.
    if (before >= 0 && !holds[static_cast<std::size_t>(before)] &&
        kept_copies.insert({before, input.nef.shifts[i].atom_name}).second)
      edits[i] = moved_to(residues[static_cast<std::size_t>(before)]);
    else
      edits[i].action = NefRowAction::drop;
  }

  // Peaks and restraints follow the shift list: the spin system's own name becomes its
  // residue, its i-1 name the residue before (or "code-1" of its residue at a chain's start,
  // as assignment software names the residue before one it cannot see).
  std::vector<NefRename> renames;
  // Only written spin systems are renamed, so peaks of tentative, unplaced and fixed ones keep
  // their names.
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    if (!written[s]) continue;
    const SequenceResidue& residue = residues[static_cast<std::size_t>(outcomes[s].residue)];
    const std::string& chain = input.chains[s];
    const std::string& code = input.codes[s];
    renames.push_back({chain, code, residue.chain, residue.sequence_code, residue.name});
    // The i-1 name is renamed only when the rows were moved, matching the shift list.
    if (!has_own_row[s]) continue;
    const int before = residue_before(input.sequence, outcomes[s].residue);
    if (before >= 0) {
      const SequenceResidue& previous = residues[static_cast<std::size_t>(before)];
      renames.push_back(
          {chain, code + "-1", previous.chain, previous.sequence_code, previous.name});
    } else {
      // At a chain start, for example a residue with sequence code 1, the i-1 name becomes code
      // "1-1" in the residue's own chain, with residue name ".".
      renames.push_back({chain, code + "-1", residue.chain, residue.sequence_code + "-1", "."});
    }
  }
  return rewrite_nef_assignments(text, input.nef, edits, read_nef_references(text), renames);
}
