/*
 * Turns a carbon shift into normal densities under each residue type's CA, CB and C statistics,
 * then mixes them into per-label priors. type_densities is computed once per shift.
 * carbon_density, cb_density_given_ca and glycine_chance each take count-weighted sums over its
 * arrays, leaving proline out of the own-residue mixtures and glycine out wherever a CB is needed.
 * The ppm overloads wrap type_densities for single calls.
 */
#include "model/carbon_priors.h"

#include <cmath>
#include <cstring>

namespace {

// The deviations are widened by this much (in quadrature): a listed shift is a peak position
// with its own error, and the data bank's deviations are a type's spread over well-measured
// entries.
constexpr double peak_sd = 0.3;  // ppm

double normal_density(double x, double mean, double sd) {
  // A zero deviation, as in glycine's CB row {0, 0}, gives density 0, so glycine never explains a
  // CB shift.
  if (sd <= 0.0) return 0.0;
  // Example: a type deviation of 0.4 ppm widens to sqrt(0.16 + 0.09) = 0.5 ppm.
  const double s = std::sqrt(sd * sd + peak_sd * peak_sd);
  const double z = (x - mean) / s;
  return std::exp(-0.5 * z * z) / (s * std::sqrt(2.0 * M_PI));
}

int type_index(const char* residue) {
  for (int t = 0; t < carbon_types; ++t)
    if (std::strcmp(carbon_statistics[t].residue, residue) == 0) return t;
  return -1;
}

// Looked up once by name. A name absent from the table gives -1, which matches no index t.
const int proline = type_index("PRO");
const int glycine = type_index("GLY");

// Whether type t takes part in the mixture of an own (previous false) or i-1 carbon.
bool takes_part(int t, bool previous) { return previous || t != proline; }

const double* densities_of(const TypeDensities& shift, CarbonLabel own) {
  return own == CarbonLabel::ca ? shift.ca : own == CarbonLabel::cb ? shift.cb : shift.c;
}

}  // namespace

TypeDensities type_densities(double ppm) {
  TypeDensities shift;
  for (int t = 0; t < carbon_types; ++t) {
    const CarbonStatistics& row = carbon_statistics[t];
    shift.ca[t] = normal_density(ppm, row.ca[0], row.ca[1]);
    shift.cb[t] = normal_density(ppm, row.cb[0], row.cb[1]);
    shift.c[t] = normal_density(ppm, row.c[0], row.c[1]);
  }
  return shift;
}

double carbon_density(CarbonLabel label, const TypeDensities& shift) {
  if (label == CarbonLabel::noise) return 0.0;
  const CarbonLabel own = own_label(label);
  const bool previous = is_previous(label);
  const double* density = densities_of(shift, own);
  double sum = 0.0, weight = 0.0;
  for (int t = 0; t < carbon_types; ++t) {
    // The weights are renormalised over the types that take part, so the mixture still integrates
    // to one after proline or glycine is dropped.
    if (!takes_part(t, previous) || (own == CarbonLabel::cb && t == glycine)) continue;
    sum += carbon_statistics[t].count * density[t];
    weight += carbon_statistics[t].count;
  }
  return weight > 0.0 ? sum / weight : 0.0;
}

double cb_density_given_ca(const TypeDensities& ca, const TypeDensities& cb, bool previous) {
  double joint = 0.0, alone = 0.0;
  for (int t = 0; t < carbon_types; ++t) {
    if (!takes_part(t, previous) || t == glycine) continue;
    // Each type's share is scaled by how well the CA fits it, so a CB is judged mostly under the
    // types the CA points to. When the CA fits no type (all densities 0), the result is 0.
    const double w = carbon_statistics[t].count * ca.ca[t];
    joint += w * cb.cb[t];
    alone += w;
  }
  return alone > 0.0 ? joint / alone : 0.0;
}

double glycine_chance(const TypeDensities* ca, bool previous) {
  double glycine_weight = 0.0, all = 0.0;
  for (int t = 0; t < carbon_types; ++t) {
    if (!takes_part(t, previous)) continue;
    // With no CA, the weights fall back to the counts alone.
    const double w = carbon_statistics[t].count * (ca ? ca->ca[t] : 1.0);
    all += w;
    if (t == glycine) glycine_weight += w;
  }
  return all > 0.0 ? glycine_weight / all : 0.0;
}

double carbon_density(CarbonLabel label, double ppm) {
  return carbon_density(label, type_densities(ppm));
}

double glycine_chance(double ca_ppm, bool previous) {
  if (std::isnan(ca_ppm)) return glycine_chance(nullptr, previous);
  const TypeDensities ca = type_densities(ca_ppm);
  return glycine_chance(&ca, previous);
}
