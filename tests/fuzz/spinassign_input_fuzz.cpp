// Fuzzes spinassign's reading of a NEF file into a sequence and spin systems (under a fixed atom
// list and statistics file), then both outputs for an answer that puts each unfixed spin system
// on the next free residue that can hold one: the table, and the input rewritten with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "input/nef_input.h"
#include "input/statistics_input.h"
#include "output/assigned_nef.h"
#include "output/assignment_table.h"

namespace {

StatisticsRead statistics;  // read once, at start-up

// One outcome per spin system: fixed ones where the input puts them, the others on the free
// residues in turn, the rest left out.
std::vector<SpinOutcome> some_answer(const NefInput& input) {
  const std::vector<SequenceResidue>& residues = input.sequence.residues;
  std::vector<char> taken(residues.size(), 0);
  std::vector<SpinOutcome> outcomes(input.spins.size());
  for (std::size_t s = 0; s < input.spins.size(); ++s)
    if (input.spins[s].fixed_residue >= 0) {
      outcomes[s].residue = input.spins[s].fixed_residue;
      outcomes[s].confidence = 1.0;
      taken[input.spins[s].fixed_residue] = 1;
    }
  std::size_t next = 0;
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    if (input.spins[s].fixed_residue >= 0) continue;
    while (next < residues.size() && (taken[next] || !can_hold_spin_system(residues[next]))) ++next;
    if (next == residues.size()) break;
    taken[next] = 1;
    outcomes[s].residue = static_cast<int>(next);
    outcomes[s].confidence = s % 2 ? 0.5 : 0.9;
    outcomes[s].alternatives.push_back({static_cast<int>(next), 0.1});
  }
  return outcomes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  statistics =
      read_shift_statistics(fuzz_temp_file(fuzz_statistics), fuzz_temp_file(fuzz_atom_list));
  return statistics.error.empty() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  const NefInput input = read_nef_input("fuzz.nef", text, statistics.statistics);
  if (input.failed) return 0;
  const std::vector<SpinOutcome> outcomes = some_answer(input);
  const std::string table = assignment_table(input, outcomes);
  const std::string rewritten = assigned_nef_text(text, input, outcomes, 0.8);
  return table.empty() || rewritten.size() > text.size() * 4 + 4096 ? 1 : 0;
}
