// Where the carbons' shifts lie: the density of a CA, CB or C shift of a residue of unknown
// type, a mixture of the 20 amino acids' normal distributions weighted by how often each
// occurs, and the chance that a CA shift belongs to a glycine (which has no CB). The grouping
// uses them to tell CA from CB where signs do not, and to expect no CB beside a glycine's CA.
#pragma once

#include "model/carbon_label.h"

// One residue type's carbons, from the shared NMR-STAR 2.1 entries.
struct CarbonStatistics {
  const char* residue;  // three-letter name (ALA)
  int count;            // residues of the type in the entries (weight of the mixture)
  double ca[2];         // CA mean and standard deviation, ppm
  double cb[2];         // CB mean and standard deviation, ppm; {0, 0} for glycine
  double c[2];          // C mean and standard deviation, ppm
};

// The 20 rows, alphabetical by name (carbon_priors_data.cpp).
extern const CarbonStatistics carbon_statistics[20];

// Density (per ppm) of a shift ppm of label's carbon at a residue of unknown type: own labels
// mix the 19 types with an amide (no proline), i-1 labels all 20. 0 for noise.
double carbon_density(CarbonLabel label, double ppm);

// Chance, 0..1, that a residue whose CA shift is ca_ppm is a glycine; its share of the residues
// with an amide when ca_ppm is NaN (no CA seen). previous: the residue before an amide (the
// mixture with proline).
double glycine_chance(double ca_ppm, bool previous);
