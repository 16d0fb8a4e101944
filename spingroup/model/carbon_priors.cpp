#include "model/carbon_priors.h"

#include <cmath>
#include <cstring>

namespace {

// The deviations are widened by this much (in quadrature): a listed shift is a peak position
// with its own error, and the data bank's deviations are a type's spread over well-measured
// entries.
constexpr double peak_sd = 0.3;  // ppm

double normal_density(double x, double mean, double sd) {
  const double s = std::sqrt(sd * sd + peak_sd * peak_sd);
  const double z = (x - mean) / s;
  return std::exp(-0.5 * z * z) / (s * std::sqrt(2.0 * M_PI));
}

bool takes_part(const CarbonStatistics& row, bool previous) {
  return previous || std::strcmp(row.residue, "PRO") != 0;
}

const double* moments(const CarbonStatistics& row, CarbonLabel own) {
  if (own == CarbonLabel::ca) return row.ca;
  if (own == CarbonLabel::cb) return row.cb;
  return row.c;
}

}  // namespace

double carbon_density(CarbonLabel label, double ppm) {
  if (label == CarbonLabel::noise) return 0.0;
  const CarbonLabel own = own_label(label);
  const bool previous = is_previous(label);
  double sum = 0.0, weight = 0.0;
  for (const CarbonStatistics& row : carbon_statistics) {
    if (!takes_part(row, previous)) continue;
    const double* m = moments(row, own);
    if (m[1] <= 0.0) continue;  // glycine's CB
    sum += row.count * normal_density(ppm, m[0], m[1]);
    weight += row.count;
  }
  return weight > 0.0 ? sum / weight : 0.0;
}

double glycine_chance(double ca_ppm, bool previous) {
  double glycine = 0.0, all = 0.0;
  for (const CarbonStatistics& row : carbon_statistics) {
    if (!takes_part(row, previous)) continue;
    const double w =
        std::isnan(ca_ppm) ? row.count : row.count * normal_density(ca_ppm, row.ca[0], row.ca[1]);
    all += w;
    if (std::strcmp(row.residue, "GLY") == 0) glycine += w;
  }
  return all > 0.0 ? glycine / all : 0.0;
}
