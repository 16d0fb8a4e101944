// Fuzzes the NEF reader (the molecular system and the first shift list, with each row's bytes)
// and the in-place rewrite of those rows: every row kept, dropped or moved in turn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "nef_entry.h"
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
  const std::string rewritten = rewrite_nef_shifts(text, entry, edits);
  return rewritten.size() > text.size() * 4 + 1024 * edits.size() + 1024 ? 1 : 0;
}
