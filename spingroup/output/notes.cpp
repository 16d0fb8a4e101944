/*
 * Builds the standard-error notes from a finished Grouping: the offsets removed from each
 * spectrum, the tolerances that were widened and the counts of unplaced peaks. grouping.offsets
 * and grouping.places are indexed by the same spectrum index as spectra, so they must hold one
 * entry per spectrum, in the same order. Each function returns an empty string when there is
 * nothing to report.
 */
#include "output/notes.h"

#include "format_text.h"
#include "messages.h"
#include "model/experiment_pattern.h"

std::string offsets_text(const std::vector<Spectrum>& spectra, const Grouping& grouping) {
  std::string text;
  for (std::size_t s = 0; s < spectra.size(); ++s) {
    const SpectrumOffsets& offsets = grouping.offsets[s];
    // Only experiments that observe carbons can carry a 13C offset; for the other experiments
    // carbon_reference is not looked at.
    const bool carbons = experiment_carbons(spectra[s].experiment) != CarbonGroup::none;
    std::string parts;
    if (!offsets.amide_reference)
      parts += format_text(msg_offsets_amide, offsets.h, offsets.n, offsets.hn_pairs);
    // The separator is ", " when an amide part precedes it, and " " when the carbon part stands
    // alone.
    if (carbons && !offsets.carbon_reference)
      parts +=
          format_text(msg_offsets_carbon, parts.empty() ? " " : ", ", offsets.c, offsets.c_pairs);
    // A spectrum without peaks gets no line, even when its offsets are not the reference ones.
    if (!parts.empty() && !spectra[s].peaks.empty())
      text += format_text(msg_offsets_start, spectra[s].name.c_str()) + parts + '\n';
  }
  return text;
}

std::string widened_text(const GroupingParams& params, const Grouping& grouping) {
  std::string parts;
  const GroupingParams& used = grouping.params;
  const auto add = [&](const char* nucleus, double asked, double now) {
    // Exact comparison, so only tolerances that grouping changed are named. For example, asked
    // 0.03 and used 0.045 give "1H 0.03 to 0.045 ppm".
    if (now != asked)
      parts += format_text("%s%s %g to %.3g ppm", parts.empty() ? "" : ", ", nucleus, asked, now);
  };
  add("1H", params.tol_h, used.tol_h);
  add("15N", params.tol_n, used.tol_n);
  add("13C", params.tol_c, used.tol_c);
  return parts.empty() ? std::string() : format_text(msg_widened, parts.c_str());
}

std::string unplaced_text(const std::vector<Spectrum>& spectra, const Grouping& grouping,
                          const std::string& output) {
  std::size_t total = 0, unplaced = 0;
  std::string per_spectrum;
  for (std::size_t s = 0; s < spectra.size(); ++s) {
    std::size_t here = 0;
    // A negative spin marks a peak that was not placed; the bool adds 0 or 1.
    for (const PeakPlace& place : grouping.places[s]) here += place.spin < 0;
    total += grouping.places[s].size();
    unplaced += here;
    if (here > 0)
      per_spectrum +=
          format_text("%s%s %zu", per_spectrum.empty() ? "" : ", ", spectra[s].name.c_str(), here);
  }
  if (unplaced == 0) return {};
  return format_text(msg_unplaced, unplaced, total, output.c_str(), per_spectrum.c_str());
}
