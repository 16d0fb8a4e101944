/*
 * Computes the univariate normal density, returning 0 instead of NaN when the mean or deviation is
 * unusable.
 */
#include "terms/normal_density.h"

#include <cmath>

double gauss_proba(double x, double mean, double sd) {
  if (!has_spread(mean, sd)) return 0.0;
  const double z = (x - mean) / sd;
  return std::exp(-0.5 * z * z) / (sd * std::sqrt(two_pi));
}

bool has_spread(double mean, double sd) {
  return sd > 0.0 && std::isfinite(sd) && std::isfinite(mean);
}
