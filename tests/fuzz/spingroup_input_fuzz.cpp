// Fuzzes spingroup on a NEF file: its peak lists and molecular system read (with or without
// -keep, by the length's parity, so that whole NEF files seed it), grouped with the default
// tolerances, and both outputs made (the table and the grouped NEF file). Grouping sees
// whatever positions, heights and dimension orders a damaged or hostile file can give it, so
// this is where a crash or a hang of the grouping on outside data would show.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "grouping/group_peaks.h"
#include "input/nef_peak_input.h"
#include "output/grouped_nef.h"
#include "output/spin_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool keep = size & 1;
  const std::string_view text = fuzz_text(data, size);
  const PeakInput input = read_nef_peak_input("fuzz.nef", text, keep);
  if (input.failed) return 0;
  const Grouping grouping = group_peaks(input.spectra, GroupingParams{});
  const std::string table = spin_table(grouping);
  const std::string nef = grouped_nef_text(input, grouping, "fuzz_out.nef");
  return nef.empty() ? 1 : 0;
}
