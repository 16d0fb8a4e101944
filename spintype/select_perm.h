// Selected-permutation likelihoods: the same two likelihoods as the full-permutation engines,
// summed only over the plausible assignments listed by the enumerator of assignment_enum.h
// (each shift on an atom under whose statistics its density exceeds 1e-6, after pruning).
// The three types are enumerated H outermost, N innermost; every assignment has its own
// covariance sub-matrix, with rows in stream order of the shifts.
#pragma once

#include "records.h"

// Independent likelihood over the plausible assignments; 0 when there is none.
double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r);

// Dependent (MVND) likelihood over the plausible assignments; 0 when there is none or when the
// class has no covariance block. Exits on a singular covariance sub-matrix.
double select_perm_dep_proba(const SpinSystem& s, const ResidueStats& r);
