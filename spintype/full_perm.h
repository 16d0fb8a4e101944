// Full-permutation likelihoods: for one spin system and one class, the sum over every
// one-to-one assignment of each type's observed shifts to the class's atoms of that type of
// the occupancy weights times either the univariate normal densities (independent, -cfpi) or
// the multivariate normal density of the whole shift vector (dependent, -cfpd). Assignments
// are enumerated as GSL combinations (which atoms are observed) times GSL permutations (which
// shift meets which atom), H outermost, N innermost; that order fixes the summation order.
#pragma once

#include "records.h"

// Independent likelihood. Requires, per type, no more shifts than the class has atoms.
double full_perm_indep_proba(const SpinSystem& s, const ResidueStats& r);

// Dependent (MVND) likelihood; one log-determinant and one inverse per choice of atoms, shared
// by its orderings. 0 for a class without a covariance block. Requires what the independent
// engine requires; exits on a singular covariance sub-matrix.
double full_perm_dep_proba(const SpinSystem& s, const ResidueStats& r);
