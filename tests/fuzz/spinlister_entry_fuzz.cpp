// Fuzzes what spinlister reads of an entry, 2.1 or 3.x: its residues with their shifts and its
// protein sequences.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entry_residues.h"
#include "entry_sequence.h"
#include "fuzz_support.h"
#include "star_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz_text(data, size));
  if (!is_star_text(text)) return 0;
  const EntryResidues entry = read_entry_residues("fuzz.str", text);
  const std::vector<std::string> sequences = read_entry_sequences(text);
  return entry.residues.size() + sequences.size() == static_cast<std::size_t>(-1) ? 1 : 0;
}
