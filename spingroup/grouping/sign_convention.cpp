/*
 * Tells a list's sign convention from the share of its signed peaks that carry the usual sign.
 */
#include "grouping/sign_convention.h"

#include <cmath>

int sign_convention(const Spectrum& spectrum) {
  if (spectrum.experiment == Experiment::hsqc || spectrum.experiment == Experiment::unknown)
    return 0;
  const bool hncacb = spectrum.experiment == Experiment::hncacb;
  int negative = 0, positive = 0;
  for (const SpectrumPeak& peak : spectrum.peaks) {
    // In an HNCACB only peaks below cb_only_below count; zero or non-finite heights carry no sign.
    if ((hncacb && !(peak.c < cb_only_below)) || !std::isfinite(peak.height) || peak.height == 0.0)
      continue;
    (peak.height < 0 ? negative : positive) += 1;
  }
  // The usual sign of the peaks counted: negative (CB) in the HNCACB, positive elsewhere.
  const int usual = hncacb ? negative : positive, other = hncacb ? positive : negative;
  const int signed_peaks = negative + positive;
  if (signed_peaks < min_signed_peaks) return 0;
  // With 9 signed peaks of which 6 are usual, 6 >= 9 × 2/3 = 6, so the result is 1.
  if (usual >= sign_majority * signed_peaks) return 1;
  if (other >= sign_majority * signed_peaks) return -1;
  return 0;
}
