// Where the carbons' shifts lie: the density of a CA, CB or C shift of a residue of unknown
// type, a mixture of the 20 amino acids' normal distributions weighted by how often each
// occurs, a CB's density given the CA beside it, and the chance that a CA shift belongs to a
// glycine (which has no CB). The grouping uses them to tell CA from CB where signs do not, and
// to expect no CB beside a glycine's CA.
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

inline constexpr int carbon_types = 20;

// The 20 rows, alphabetical by name (carbon_priors_data.cpp).
extern const CarbonStatistics carbon_statistics[carbon_types];

// One shift's normal density (per ppm) under each type's CA, CB and C statistics (CB 0 for
// glycine): computed once per shift, every density below is a sum over them.
struct TypeDensities {
  double ca[carbon_types];
  double cb[carbon_types];
  double c[carbon_types];
};

TypeDensities type_densities(double ppm);

// Density (per ppm) of a shift of label's carbon at a residue of unknown type: own labels mix
// the 19 types with an amide (no proline), i-1 labels all 20. 0 for noise.
double carbon_density(CarbonLabel label, const TypeDensities& shift);

// Density (per ppm) of a CB shift at a residue that has a CB and whose CA shift is ca: the
// types weighted by their share times the density of the CA under each, so that a CB fits the
// CA beside it (a Ser CA with a Ser CB, not with an Ala CB). previous: the residue before an
// amide (the mixture with proline).
double cb_density_given_ca(const TypeDensities& ca, const TypeDensities& cb, bool previous);

// Chance, 0..1, that a residue whose CA shift is ca is a glycine; with ca null (no CA seen),
// its share of the residues. previous as above.
double glycine_chance(const TypeDensities* ca, bool previous);

// The same from shifts in ppm (a NaN CA: none seen).
double carbon_density(CarbonLabel label, double ppm);
double glycine_chance(double ca_ppm, bool previous);
