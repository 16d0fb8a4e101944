// Fuzzes the NMR-STAR 3 shift lists: every assigned shift list of any text, each row converted
// as a 2.1 row, and the first list on its own as spinlister takes it; and holds the fast
// scanner to the STAR reader: where the reader has nothing to report the scanner must give its
// lists exactly, lines included, and elsewhere it must give up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "nmrstar3_shifts.h"
#include "star3_scan.h"

namespace {

bool same_row(const Star3ShiftRow& a, const Star3ShiftRow& b) {
  return a.id == b.id && a.entity_assembly == b.entity_assembly && a.comp_index == b.comp_index &&
         a.comp_id == b.comp_id && a.atom_id == b.atom_id && a.atom_type == b.atom_type &&
         a.value == b.value && a.ambiguity == b.ambiguity && a.line == b.line;
}

bool same_lists(const std::vector<Star3ShiftList>& a, const std::vector<Star3ShiftList>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].list_id != b[k].list_id || a[k].line != b[k].line) return false;
    if (a[k].rows.size() != b[k].rows.size()) return false;
    for (std::size_t r = 0; r < a[k].rows.size(); ++r)
      if (!same_row(a[k].rows[r], b[k].rows[r])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  if (!is_nmrstar3_text(text)) return 0;
  StarReader reader;
  star_reader_init(reader, text);
  const std::vector<Star3ShiftList> lists = read_nmrstar3_shift_lists(reader);
  ShiftRow row{};
  long rows = 0;
  for (const Star3ShiftList& list : lists)
    for (const Star3ShiftRow& in : list.rows)
      if (star3_shift_row(in, row)) ++rows;
  StarReader again;
  star_reader_init(again, text);
  Star3ShiftList first;
  read_first_nmrstar3_shift_list(again, first);
  std::vector<Star3ShiftList> scanned;
  const bool clean = reader.problems.empty();
  if (scan_nmrstar3_shift_lists(text, scanned) != clean) std::abort();
  if (clean && !same_lists(scanned, lists)) std::abort();
  return rows < 0 ? 1 : 0;
}
