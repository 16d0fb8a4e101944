// Full-permutation likelihoods of one spin system under one class: the sum over every
// assignment of each type's shifts to distinct atoms of that type of the occupancy weights times
// the normal densities (-cfpi) or the multivariate normal density (-cfpd). GSL combinations times
// GSL permutations, H outermost and N innermost, fix the order in which the terms are summed.
#pragma once

#include "records.h"

// Independent likelihood. Requires, per type, no more shifts than the class has atoms.
double full_perm_indep_proba(const SpinSystem& s, const ResidueStats& r);

// Dependent (MVND) likelihood; one log-determinant and one inverse per choice of atoms, shared
// by its orderings. 0 for a class without a covariance block. Requires what the independent
// engine requires; exits on a singular covariance sub-matrix.
double full_perm_dep_proba(const SpinSystem& s, const ResidueStats& r);
