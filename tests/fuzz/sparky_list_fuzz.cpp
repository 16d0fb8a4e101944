// Fuzzes the Sparky list reader (the experiment chosen by the first byte, the rest the file)
// and the sequence file reader on the same bytes. A list that reads without an error is
// written as a Sparky list and read back: where that reading has no error either, it holds
// the same number of peaks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "sequence_text.h"
#include "sparky_list.h"
#include "sparky_writer.h"

namespace {

bool has_error(const std::vector<PeakProblem>& problems) {
  for (const PeakProblem& problem : problems)
    if (problem.error) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr Experiment experiments[] = {
      Experiment::hsqc,     Experiment::hnca, Experiment::hncoca, Experiment::hncacb,
      Experiment::cbcaconh, Experiment::hnco, Experiment::hncaco};
  const Experiment experiment = experiments[data[0] % 7];
  const std::string_view text = fuzz_text(data + 1, size - 1);
  read_sequence_file("fuzz.seq", text, static_cast<long>(data[0]) - 100);
  const SparkyList sparky = read_sparky_list("fuzz.list", text, experiment);
  if (has_error(sparky.problems)) return 0;
  const SparkyList back = read_sparky_list("back.list", sparky_list_text(sparky.list), experiment);
  if (!has_error(back.problems) && back.list.peaks.size() != sparky.list.peaks.size())
    __builtin_trap();
  return 0;
}
