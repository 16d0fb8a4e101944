// Which way round a list's signs are. In the usual HNCACB CA peaks are positive and CB peaks
// negative; some set-ups (and some picking programs' exports) have it the other way. The list's
// own peaks tell: those below 35 ppm can only be CBs (no CA lies there, a glycine's is near 45).
// In the other experiments every real peak has one sign, mostly positive: an artefact of the
// other sign is told by it.
#pragma once

#include "model/spectrum.h"

// Fewest signed peaks below cb_only_below for a convention to be told, and the share of them
// that must agree.
inline constexpr int min_signed_peaks = 5;
inline constexpr double sign_majority = 2.0 / 3.0;
inline constexpr double cb_only_below = 35.0;  // ppm

// +1 when spectrum is an HNCACB whose peaks below cb_only_below are mostly negative (the usual
// signs), or another triple-resonance list whose peaks are mostly positive; -1 when it is the
// other way round; 0 for the HSQC, lists without heights, and lists that do not tell.
int sign_convention(const Spectrum& spectrum);
