/*
 * Estimates each spectrum's referencing offsets. amide_offset measures 1H and 15N against the
 * reference amides in two passes: first every pairing within the largest offsets, then each peak's
 * nearest amide once that first offset is removed. estimate_carbon_offsets compares 13C positions
 * of peaks that share a strip with the reference spectrum of their carbon group, which
 * reference_spectrum picks by experiment priority.
 */
#include "grouping/referencing.h"

#include <cmath>

#include "grouping/offset_mode.h"
#include "model/experiment_pattern.h"

SpectrumOffsets amide_offset(const std::vector<SpectrumPeak>& peaks, const AmideIndex& reference,
                             const GroupingParams& params) {
  // A peak near several amides adds one difference for each, so the mode is found among true and
  // chance pairings.
  std::vector<Difference> differences;
  for (const SpectrumPeak& peak : peaks)
    for (int i : amides_near(reference, peak.h, peak.n, max_offset_h, max_offset_n))
      differences.push_back({peak.h - reference.points[i].h, peak.n - reference.points[i].n});
  OffsetMode mode =
      offset_mode(differences, max_offset_h, max_offset_n, params.tol_h, params.tol_n);
  // The scatter from each peak's nearest amide once the offset is known.
  std::vector<Difference> nearest;
  for (const SpectrumPeak& peak : peaks) {
    // The peak is corrected by the first estimate, then matched to the nearest amide within twice
    // the tolerances.
    const double h = peak.h - mode.a, n = peak.n - mode.b;
    double best = -1.0;
    Difference closest;
    for (int i : amides_near(reference, h, n, 2.0 * params.tol_h, 2.0 * params.tol_n)) {
      const double dh = (h - reference.points[i].h) / params.tol_h;
      const double dn = (n - reference.points[i].n) / params.tol_n;
      if (best < 0.0 || dh * dh + dn * dn < best) {
        best = dh * dh + dn * dn;
        // The uncorrected difference is stored, so it is in the same terms as differences.
        closest = {peak.h - reference.points[i].h, peak.n - reference.points[i].n};
      }
    }
    if (best >= 0.0) nearest.push_back(closest);
  }
  // The second pass gives offset_mode the nearest-amide differences along with all pairings.
  mode = offset_mode(differences, max_offset_h, max_offset_n, params.tol_h, params.tol_n, &nearest);
  SpectrumOffsets offsets;
  offsets.h = mode.a;
  offsets.n = mode.b;
  offsets.hn_pairs = mode.pairs;
  offsets.spread_h = mode.spread_a;
  offsets.spread_n = mode.spread_b;
  return offsets;
}

int reference_spectrum(const std::vector<Spectrum>& spectra, CarbonGroup group) {
  static const Experiment none[] = {Experiment::hsqc};
  static const Experiment aliphatic[] = {Experiment::hncacb, Experiment::hnca, Experiment::cbcaconh,
                                         Experiment::hncoca};
  static const Experiment carbonyl[] = {Experiment::hnco, Experiment::hncaco};
  const Experiment* order = group == CarbonGroup::none        ? none
                            : group == CarbonGroup::aliphatic ? aliphatic
                                                              : carbonyl;
  // These counts must match the lengths of the arrays above.
  const int count = group == CarbonGroup::none ? 1 : group == CarbonGroup::aliphatic ? 4 : 2;
  // Priority comes before position: an HNCACB anywhere wins over an HNCA listed earlier.
  for (int k = 0; k < count; ++k)
    for (std::size_t s = 0; s < spectra.size(); ++s)
      if (spectra[s].experiment == order[k]) return static_cast<int>(s);
  return -1;
}

void estimate_carbon_offsets(const std::vector<Spectrum>& spectra,
                             const std::vector<std::vector<PeakRef>>& strips,
                             const GroupingParams& params, std::vector<SpectrumOffsets>& offsets) {
  for (CarbonGroup group : {CarbonGroup::aliphatic, CarbonGroup::carbonyl}) {
    const int reference = reference_spectrum(spectra, group);
    if (reference < 0) continue;
    offsets[reference].carbon_reference = true;
    for (std::size_t s = 0; s < spectra.size(); ++s) {
      // Skips the reference itself and spectra of the other carbon group.
      if (static_cast<int>(s) == reference || experiment_carbons(spectra[s].experiment) != group)
        continue;
      std::vector<Difference> differences;
      for (const std::vector<PeakRef>& strip : strips)
        for (const PeakRef& a : strip) {
          if (a.spectrum != static_cast<int>(s)) continue;
          // Every peak of s is paired with every reference peak in the same strip; only 13C
          // differs, so the second axis is 0.
          for (const PeakRef& b : strip)
            if (b.spectrum == reference)
              differences.push_back(
                  {spectra[s].peaks[a.peak].c - spectra[reference].peaks[b.peak].c, 0.0});
        }
      // Every second-axis difference is 0, so the window of 0 and tolerance of 1.0 leave the mode
      // to 13C alone.
      const OffsetMode mode = offset_mode(differences, max_offset_c, 0.0, params.tol_c, 1.0);
      offsets[s].c = mode.a;
      offsets[s].c_pairs = mode.pairs;
      offsets[s].spread_c = mode.spread_a;
    }
  }
}
