// Fuzzes the NMR-STAR 2.1 shift loops as the harvest reads them, line piece by line piece:
// loop detection, row conversion and the test for a file cut short.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "nmrstar21_loops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FILE* fp = fuzz_file(data, size);
  if (fp == nullptr) return 0;
  Star21Loops reader;
  star21_loops_start(reader, fp);
  ShiftRow row{};
  long rows = 0;
  while (star21_next_loop(reader)) {
    Star21Step step;
    while ((step = star21_next_row(reader, row)) == Star21Step::row)
      rows += static_cast<long>(row.label.size() + row.atom.size() + row.type.size());
    if (step == Star21Step::unexpected_end) break;
  }
  star21_cut_problem(reader);
  std::fclose(fp);
  return rows < 0 ? 1 : 0;
}
