#include "grouping/sign_convention.h"

#include <cmath>

int sign_convention(const Spectrum& spectrum) {
  if (spectrum.experiment != Experiment::hncacb) return 0;
  int negative = 0, positive = 0;
  for (const SpectrumPeak& peak : spectrum.peaks) {
    if (!(peak.c < cb_only_below) || !std::isfinite(peak.height) || peak.height == 0.0) continue;
    (peak.height < 0 ? negative : positive) += 1;
  }
  const int signed_peaks = negative + positive;
  if (signed_peaks < min_signed_peaks) return 0;
  if (negative >= sign_majority * signed_peaks) return 1;
  if (positive >= sign_majority * signed_peaks) return -1;
  return 0;
}
