// Hand-made peak lists for the unit tests: the peaks each experiment gives for a chain of
// residues whose shifts the test chooses, with heights as the usual set-ups give them (own
// stronger than i-1, CB negative in the HNCACB), so a test states a protein and reads back
// how it was grouped.
#pragma once

#include <vector>

#include "model/spectrum.h"

// One residue; NaN for a shift it lacks (a glycine's CB).
struct TestResidue {
  double h, n, ca, cb, c;  // ppm
};

// The spectrum of experiment for residues, one after the other in one chain: every residue's
// amide (the first's too) with its own carbons and the preceding residue's (none before the
// first). heights: whether the peaks carry heights.
Spectrum test_spectrum(Experiment experiment, const std::vector<TestResidue>& residues,
                       bool heights = true);

// test_spectrum for each of experiments.
std::vector<Spectrum> test_spectra(const std::vector<Experiment>& experiments,
                                   const std::vector<TestResidue>& residues, bool heights = true);

// Six residues with well separated amides and carbons (a glycine fourth).
std::vector<TestResidue> six_residues();
