// Fuzzes the NMR-STAR 3 shift lists: every assigned shift list of any text, each row converted
// as a 2.1 row, and the first list on its own as spinlister takes it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "nmrstar3_shifts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  if (!is_nmrstar3_text(text)) return 0;
  StarReader reader;
  star_reader_init(reader, text);
  ShiftRow row{};
  long rows = 0;
  for (const Star3ShiftList& list : read_nmrstar3_shift_lists(reader))
    for (const Star3ShiftRow& in : list.rows)
      if (star3_shift_row(in, row)) ++rows;
  StarReader again;
  star_reader_init(again, text);
  Star3ShiftList first;
  read_first_nmrstar3_shift_list(again, first);
  return rows < 0 ? 1 : 0;
}
