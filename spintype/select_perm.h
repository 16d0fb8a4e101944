// Selected-permutation likelihoods: the two likelihoods of full_perm.h summed only over the
// plausible assignments of assignment_enum.h, H outermost and N innermost. Every assignment has
// its own covariance sub-matrix, with rows in stream order of the shifts.
#pragma once

#include "records.h"

// Independent likelihood over the plausible assignments; 0 when there is none.
double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r);

// Dependent (MVND) likelihood over the plausible assignments; 0 when there is none or when the
// class has no covariance block. Exits on a singular covariance sub-matrix.
double select_perm_dep_proba(const SpinSystem& s, const ResidueStats& r);
