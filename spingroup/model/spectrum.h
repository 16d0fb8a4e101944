// A peak list as the grouping sees it: each peak's position by nucleus (the amide's 1H and 15N,
// and the carbon of a triple-resonance experiment) instead of by dimension, and its signed
// height. The input layer makes these from the files' peak lists, whatever their dimension
// order; the grouping never looks at files.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "peak_list.h"

inline constexpr double no_shift = std::numeric_limits<double>::quiet_NaN();

struct SpectrumPeak {
  double h = 0.0;                // 1H position, ppm
  double n = 0.0;                // 15N position, ppm
  double c = no_shift;           // 13C position, ppm; NaN in an HSQC
  double height = no_intensity;  // signed height, any unit; NaN when the list gives none
};

struct Spectrum {
  Experiment experiment = Experiment::unknown;  // what the peaks show
  std::string name;                             // as messages name it ('hnca.list')
  std::vector<SpectrumPeak> peaks;              // in the list's order
};
