// The univariate normal density of the independent engines and the test that decides whether an
// atom's statistics can give one. Every density of a shift under an atom's statistics comes
// from here, so the tabulated and the computed densities agree bit for bit.
#pragma once

// sqrt(2 pi) is taken at run time from this value of 2 pi.
inline constexpr double two_pi = 6.283185307179586;

// The normal density at x: exp(-0.5 z^2) / (sd sqrt(2 pi)), z = (x - mean) / sd. An atom
// whose deviation is not a positive finite number, or whose mean is not finite (a residue
// type without data), has density 0, so no NaN reaches the sums.
double gauss_proba(double x, double mean, double sd);

// Whether an atom's statistics describe a spread of shifts: a positive finite deviation and a
// finite mean. Atoms without one have density 0 everywhere.
bool has_spread(double mean, double sd);
