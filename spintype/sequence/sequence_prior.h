// -seq, the composition prior: a residue type the protein holds often is, before any shift is
// looked at, the likelier type of each of its spin systems. Class c (its residue, as the
// report labels it) has its likelihood multiplied by the number of that residue in the
// sequence plus a pseudo-count, so the report's shares become posterior shares.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "classifier_data.h"
#include "residue_codes.h"

// Added to every residue count: a type absent from the sequence (a partial or wrong sequence,
// a spin system of a tag that was left out) stays possible, ten times less likely than a type
// the sequence holds once.
inline constexpr double prior_pseudo_count = 0.1;

// Number of each residue type in residues (upper-case one-letter codes), in AA1 order.
std::array<int, aa_count> residue_counts(const std::string& residues);

// The prior factor of every class of data: the count of the class's residue in residues plus
// prior_pseudo_count.
std::vector<double> class_prior(const ClassifierData& data, const std::string& residues);

// Multiplies every spin system's proba[c] by the count of class c's residue in residues plus
// prior_pseudo_count, for every class c of data.
void apply_sequence_prior(ClassifierData& data, const std::string& residues);
