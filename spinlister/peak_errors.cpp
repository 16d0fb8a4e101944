#include "peak_errors.h"

// The numbers and their sources are listed in spinlister/README.md ("The error model"); the
// realistic level takes the middle of each range reported for hand-picked lists, the harsh
// level the figures reported for automatically picked ones. The positions of one amide's peaks
// are measured on a real project's lists (scripts/measure_strips.py): within one spectrum the
// peaks of a strip share their 1H almost and their 15N exactly, and the strip as a whole sits
// a little away from the HSQC peak; harsh doubles those. The heights too: each kind of peak
// about its median in that project's strips with its spread there; harsh spreads them 1.6 times
// as far (the ratio of the spreads the two levels had before they were measured).
PeakErrorModel peak_error_model(ErrorLevel level) {
  PeakErrorModel model;
  if (level == ErrorLevel::clean) return model;
  const bool harsh = level == ErrorLevel::harsh;
  model.strip_h = harsh ? 0.008 : 0.004;
  model.strip_n = harsh ? 0.15 : 0.07;
  model.noise_h = harsh ? 0.006 : 0.003;
  model.noise_c = harsh ? 0.15 : 0.07;
  model.noise_n = 0;
  model.offset_h = harsh ? 0.03 : 0.01;
  model.offset_c = harsh ? 0.4 : 0.2;
  model.offset_n = harsh ? 0.3 : 0.1;
  model.missing_amide = harsh ? 0.08 : 0.03;
  model.missing_own_ca = harsh ? 0.03 : 0.01;
  model.missing_previous_ca = harsh ? 0.15 : 0.07;
  model.missing_own_cb = harsh ? 0.10 : 0.05;
  model.missing_previous_cb = harsh ? 0.35 : 0.20;
  model.missing_own_c = harsh ? 0.05 : 0.02;
  model.missing_previous_c = harsh ? 0.15 : 0.07;
  model.missing_side_chain = harsh ? 0.2 : 0.1;
  model.artefacts_hsqc = harsh ? 0.10 : 0.03;
  model.artefacts_hncacb = harsh ? 0.5 : 0.05;
  model.artefacts_hnco = harsh ? 0.6 : 0.05;
  model.artefacts_other = harsh ? 0.3 : 0.03;
  model.strip_share = 0.7;
  model.measured_heights = true;
  model.height_spread = harsh ? 1.6 : 1.0;
  return model;
}

bool parse_error_level(std::string_view text, ErrorLevel& level) {
  if (text == "clean")
    level = ErrorLevel::clean;
  else if (text == "realistic")
    level = ErrorLevel::realistic;
  else if (text == "harsh")
    level = ErrorLevel::harsh;
  else
    return false;
  return true;
}
