// Fuzzes the NEF reader (the molecular system and the first shift list, with each row's bytes,
// and the peaks' and restraints' references), the shared rule on shift rows, and the in-place
// rewrite: every row kept, dropped or moved in turn, every spin system's references renamed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "nef_entry.h"
#include "nef_names.h"
#include "nef_rewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  if (!is_nef_text(text)) return 0;
  const NefEntry entry = read_nef_entry(text);
  if (entry.failed) return 0;
  std::vector<NefRowEdit> edits(entry.shifts.size());
  for (std::size_t i = 0; i < edits.size(); ++i) {
    edits[i].action = static_cast<NefRowAction>(i % 3);
    edits[i].chain_code = "A";
    edits[i].sequence_code = std::to_string(i);
    edits[i].residue_name = i % 2 ? "ALA" : "a name";
  }
  const NefResidueIndex index = nef_residue_index(entry.sequence);
  const std::vector<StarProblem> problems = nef_shift_list_problems(entry, index);
  std::vector<NefRename> renames;
  for (const NefShiftRow& row : entry.shifts)
    if (nef_place(index, row.chain_code.text, row.sequence_code.text).owner ==
        NefOwner::spin_system)
      renames.push_back({std::string(row.chain_code.text), std::string(row.sequence_code.text), "B",
                         "7", renames.size() % 2 ? "GLY" : "a name"});
  const std::string rewritten =
      rewrite_nef_assignments(text, entry, edits, read_nef_references(text), renames);
  return rewritten.size() > text.size() * 4 + 1024 * edits.size() + 1024 || problems.size() > size
             ? 1
             : 0;
}
