/*
 * Builds ideal peak lists for tests. An HSQC gives each residue's amide peak. Any other experiment
 * gives one peak per own and i-1 carbon it observes, placed at the residue's amide H and N.
 * test_height takes the size from the label and the sign from usual_sign. shift_of reads CA, CB or
 * C from a residue. test_spectra applies test_spectrum to each experiment in turn.
 */
#include "testing/peak_sets.h"

#include <cmath>

#include "model/experiment_pattern.h"

namespace {

// Heights of the usual set-ups: own 100, i-1 50 (CB 80 and 40, negative in the HNCACB).
double test_height(Experiment experiment, CarbonLabel label) {
  const double size = own_label(label) == CarbonLabel::cb ? 80.0 : 100.0;
  // Worked case, cb_prev: its own label is CB, which gives 80; being a previous label halves it to
  // 40; usual_sign supplies the sign.
  return usual_sign(experiment, label) * (is_previous(label) ? size / 2 : size);
}

double shift_of(const TestResidue& residue, CarbonLabel own) {
  // Any label other than CA or CB reads the carbonyl C.
  return own == CarbonLabel::ca ? residue.ca : own == CarbonLabel::cb ? residue.cb : residue.c;
}

}  // namespace

Spectrum test_spectrum(Experiment experiment, const std::vector<TestResidue>& residues,
                       bool heights) {
  Spectrum spectrum;
  spectrum.experiment = experiment;
  spectrum.name = experiment_short_name(experiment);
  for (std::size_t r = 0; r < residues.size(); ++r) {
    const TestResidue& residue = residues[r];
    if (experiment == Experiment::hsqc) {
      // HSQC peaks carry no carbon shift, and are 100 high when heights are on.
      spectrum.peaks.push_back({residue.h, residue.n, no_shift, heights ? 100.0 : no_intensity});
      continue;
    }
    for (CarbonLabel label : {CarbonLabel::ca, CarbonLabel::cb, CarbonLabel::c,
                              CarbonLabel::ca_prev, CarbonLabel::cb_prev, CarbonLabel::c_prev}) {
      // Labels the experiment never observes give no peak.
      if (observed_chance(experiment, label) == 0.0) continue;
      // The first residue has no predecessor, so its i-1 peaks are skipped; this also keeps r - 1
      // from being taken at r == 0.
      if (is_previous(label) && r == 0) continue;
      const double c = shift_of(is_previous(label) ? residues[r - 1] : residue, own_label(label));
      // A missing shift gives no peak. A glycine's NaN CB removes its own CB peak and the next
      // residue's i-1 CB peak.
      if (std::isnan(c)) continue;
      spectrum.peaks.push_back(
          {residue.h, residue.n, c, heights ? test_height(experiment, label) : no_intensity});
    }
  }
  return spectrum;
}

std::vector<Spectrum> test_spectra(const std::vector<Experiment>& experiments,
                                   const std::vector<TestResidue>& residues, bool heights) {
  std::vector<Spectrum> spectra;
  for (Experiment experiment : experiments)
    spectra.push_back(test_spectrum(experiment, residues, heights));
  return spectra;
}

// The fourth residue's CB is no_shift, which exercises the missing-carbon path in test_spectrum.
std::vector<TestResidue> six_residues() {
  return {
      {8.30, 121.0, 56.2, 30.1, 176.4},      // Glu-like
      {7.90, 118.5, 52.9, 19.2, 177.9},      // Ala-like
      {8.65, 125.3, 61.8, 69.9, 174.6},      // Thr-like
      {8.10, 108.9, 45.4, no_shift, 174.0},  // Gly
      {9.05, 128.2, 55.1, 42.3, 177.0},      // Leu-like
      {7.45, 116.0, 58.6, 63.7, 174.9},      // Ser-like
  };
}
