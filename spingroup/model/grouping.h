// The grouping's answer: the spin systems (one per amide root, with its shifts and flags),
// where every peak went (its spin system and carbon label, or nowhere), and the referencing
// offsets estimated for each spectrum.
#pragma once

#include <vector>

#include "model/carbon_label.h"
#include "model/grouping_params.h"
#include "model/spectrum.h"

// Flags of a spin system, or-ed together.
enum SpinFlag : unsigned {
  flag_overlap = 1,     // its amide lies within the tolerances of another root's
  flag_no_hsqc = 2,     // a strip of triple-resonance peaks without an HSQC peak
  flag_side_chain = 4,  // an NH2 pair's proton, an Arg NE or a Trp NE1: set aside
  flag_no_strip = 8,    // an HSQC peak whose strip explains no carbon: set aside
};

// Whether a spin system goes to the shift list for the sequential assignment.
inline bool is_backbone(unsigned flags) { return (flags & (flag_side_chain | flag_no_strip)) == 0; }

struct SpinGroup {
  double h = no_shift;                // amide 1H, mean of its HSQC peak and labelled
                                      // peaks, ppm
  double n = no_shift;                // amide 15N, the same, ppm
  double carbon[carbon_label_count];  // mean of the peaks of each label, ppm; NaN when
                                      // none
  int peaks = 0;                      // peaks placed in it
  int root_spectrum = -1;             // the HSQC its root comes from, -1 for no-hsqc
  int root_peak = -1;                 // the root's peak in that spectrum
  unsigned flags = 0;                 // SpinFlag bits
  SpinGroup() {
    for (double& value : carbon) value = no_shift;
  }
};

// Where one peak went.
struct PeakPlace {
  int spin = -1;                           // its spin system, -1 when it was not placed
  CarbonLabel label = CarbonLabel::noise;  // its carbon's label; noise for an HSQC peak, for
                                           // the peaks of a side-chain root, and for a peak at
                                           // the amide whose carbon the strip does not explain
                                           // (a second pick of one carbon, an artefact): those
                                           // are placed by 1H and 15N only
};

// A spectrum's referencing difference from the reference spectra, subtracted from its peaks
// before grouping (the positions written back are the files' own).
struct SpectrumOffsets {
  double h = 0.0, n = 0.0, c = 0.0;  // ppm
  int hn_pairs = 0;                  // peak pairs near the 1H, 15N offsets (too few: offsets 0)
  double spread_h = 0.0;             // scatter of those pairs' 1H differences, ppm
  double spread_n = 0.0;             // and of their 15N differences, ppm
  double spread_c = 0.0;             // scatter of the 13C pairs' differences, ppm
  int c_pairs = 0;                   // peak pairs near the 13C offset (too few: offset 0)
  bool amide_reference = false;      // its peaks are the amides others' 1H, 15N are measured
                                     // against (the HSQC)
  bool carbon_reference = false;     // others of its carbons are measured against it
};

struct Grouping {
  GroupingParams params;                       // the tolerances used (widened or not)
  std::vector<SpinGroup> spins;                // roots in HSQC order, then no-hsqc roots
  std::vector<std::vector<PeakPlace>> places;  // [spectrum][peak]
  std::vector<SpectrumOffsets> offsets;        // one for each spectrum
};
