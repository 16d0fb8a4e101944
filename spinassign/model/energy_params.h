// The knobs of the placement energy, with the values measured to work on simulated spin systems
// of real proteins (docs/assignment.md says how they were chosen). Energies are in nats
// (-log of a probability or a density in 1/ppm).
#pragma once

struct EnergyParams {
  double noise_c = 0.2;          // spread of a 13C shift between two experiments, ppm
  double noise_n = 0.2;          // the same for 15N, ppm
  double noise_h = 0.02;         // the same for 1H, ppm
  double outlier_weight = 0.05;  // share of i-1 copies that do not match their own shift
  // Weight of a broad component (deviation times tail_scale) under every residue type's
  // normal density: deposited proteins have shifts 4-6 deviations off their type's mean.
  double tail_weight = 0.02;
  double tail_scale = 4.0;
  // And of a very broad one for gross errors (a deposited 139.4 for an aspartate's CB at 41).
  double gross_weight = 0.002;
  double gross_scale = 30.0;
  bool neighbour_corrections = true;  // move own means by the neighbours' types
  double foreign_atom_cost = 12.0;    // a shift of an atom the residue type does not have
  // A spin system left out costs this more than the better of its best fit (own and unlinked
  // i-1 terms) and its shifts as background peaks (each at its atom's typical density): a spin
  // system that fits nowhere is not made cheap to place by its bad best fit.
  double unassigned_margin = 12.0;
  double min_loss = 0.005;  // smallest estimated fraction of shifts lost in the data
  // Share of the data bank's missing fraction believed for an atom the input measured: the bank
  // counts entries that never measured the atom as missing, so it overstates the loss.
  double bank_missing_share = 0.3;
};
