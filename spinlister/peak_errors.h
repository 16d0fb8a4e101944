// The error model of simulated peak lists: how far real picked peaks sit from the true shifts,
// which peaks a spectroscopist (or an automatic picker) misses, and how many extra peaks a list
// holds. Three levels: clean (the true peaks only, side chains included), realistic (a careful
// hand-picked set, the default) and harsh (automatically picked lists). Where each number comes
// from is in spinlister/README.md.
#pragma once

#include <string_view>

enum class ErrorLevel { clean, realistic, harsh };

struct PeakErrorModel {
  double strip_h = 0;         // where a triple-resonance spectrum puts an amide (all the peaks
                              // of its strip), standard deviation about the HSQC's, ppm: 1H
  double strip_n = 0;         //   15N
  double noise_h = 0;         // position noise of each peak about its strip, sd, ppm: 1H
  double noise_c = 0;         //   13C (about the true shift)
  double noise_n = 0;         //   15N
  double offset_h = 0;        // referencing offset of a spectrum, uniform within +-this, ppm: 1H
  double offset_c = 0;        //   13C
  double offset_n = 0;        //   15N
  double missing_amide = 0;   // chance that an amide's HSQC peak is missing, 0..1
  double missing_own_ca = 0;  // chance that a triple-resonance peak is missing: own CA
  double missing_previous_ca = 0;  //   CA of the residue before
  double missing_own_cb = 0;       //   own CB
  double missing_previous_cb = 0;  //   CB of the residue before
  double missing_own_c = 0;        //   own C
  double missing_previous_c = 0;   //   C of the residue before
  double missing_side_chain = 0;   // chance that a side-chain NH peak is missing
  double artefacts_hsqc = 0;       // extra peaks per true peak: in the HSQC
  double artefacts_hncacb = 0;     //   in the HNCACB
  double artefacts_hnco = 0;       //   in the HNCO and HN(CA)CO
  double artefacts_other = 0;      //   in the other triple-resonance spectra
  double strip_share = 0;          // share of the extra peaks on a true peak's amide strip
                                   // (processing artefacts); the rest anywhere (noise)
  bool measured_heights = false;   // heights about the medians of a real project's strips
                                   // (false: the idealised heights of spinlister/README.md)
  double height_spread = 0;        // times each kind's measured spread (sd of the natural log of
                                   // its height); 0: every height exactly its kind's
};

// The model of a level.
PeakErrorModel peak_error_model(ErrorLevel level);

// The level named text (clean, realistic, harsh); false for any other text.
bool parse_error_level(std::string_view text, ErrorLevel& level);
