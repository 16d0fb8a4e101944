// Fuzzes the reader of NEF spectra (every nef_nmr_spectrum frame as a peak list) and the check
// of each list against its experiment; where a file reads without an error, its lists are
// written as NEF spectrum frames and read back: the same lists, peaks and positions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "nef_spectra.h"
#include "nef_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const NefSpectra spectra = read_nef_spectra("fuzz.nef", fuzz_text(data, size));
  bool errors = false;
  for (const PeakProblem& problem : spectra.problems) errors = errors || problem.error;
  for (std::size_t i = 0; i < spectra.lists.size(); ++i)
    for (const PeakProblem& problem : check_peak_list(spectra.lists[i], static_cast<int>(i)))
      errors = errors || problem.error;
  if (errors) return 0;
  NefDocument document;
  document.data_name = "nef_fuzz";
  document.shift_list_name = "fuzz";
  document.peak_lists = spectra.lists;
  const std::string text = nef_text(document);
  const NefSpectra back = read_nef_spectra("back.nef", text);
  if (!back.problems.empty() || back.lists.size() != spectra.lists.size()) __builtin_trap();
  for (std::size_t i = 0; i < back.lists.size(); ++i) {
    const PeakList& before = spectra.lists[i];
    const PeakList& after = back.lists[i];
    if (after.peaks.size() != before.peaks.size() ||
        after.dimensions.size() != before.dimensions.size())
      __builtin_trap();
    for (std::size_t p = 0; p < after.peaks.size(); ++p)
      if (after.peaks[p].position.size() != before.peaks[p].position.size() ||
          std::memcmp(after.peaks[p].position.data(), before.peaks[p].position.data(),
                      before.peaks[p].position.size() * sizeof(double)) != 0)
        __builtin_trap();
  }
  return 0;
}
