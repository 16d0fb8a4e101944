// Full-permutation likelihoods of one spin system under one class: the sum over every
// assignment of each type's shifts to distinct atoms of that type of the occupancy weights times
// the normal densities (-cfpi) or the multivariate normal density (-cfpd). GSL combinations times
// GSL permutations, H outermost and N innermost, fix the order in which the terms are summed.
#pragma once

#include "classifier_data.h"
#include "terms/assignment_sum.h"
#include "terms/likelihood_terms.h"
#include "terms/sum_method.h"

struct DecompositionCache;

// Independent likelihood. Requires, per type, no more shifts than the class has atoms. By
// budget, above enumeration_term_budget terms it is the product over the types of
// assignment_sum (the same terms in another order), unless a type has more than
// max_dp_shifts shifts; forcing either method is for tests and benchmarks.
double full_perm_indep_proba(const SpinSystem& s, const ResidueStats& r,
                             SumMethod method = SumMethod::by_budget);

// One type's factor of the independent likelihood: the sum over the assignments of block's
// shifts to distinct atoms of r of that type, by dynamic programming (w is working storage).
// The product over the three types is full_perm_indep_proba up to the last bits.
// REQUIRES: block.n_obs <= max_dp_shifts and <= block.n_atoms.
double full_perm_type_sum(const ResidueStats& r, const TypeBlock& block, AssignmentWeights& w);

// Number of full-permutation assignments of s to r: the product over the types of
// n!/(n-m)!, as a double (exact up to 2^53). Requires what the engines require.
double full_perm_terms(const SpinSystem& s, const ResidueStats& r);

// The work the independent (dependent = false) or dependent engine will do for s and r.
SumCost full_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent);

// Dependent (MVND) likelihood; one log-determinant and one inverse per choice of atoms, shared
// by its orderings. 0 for a class without a covariance block. A choice that includes an atom
// without spread (has_spread) adds terms of 0.0 and is not decomposed. Requires what the
// independent engine requires; exits on a singular covariance sub-matrix. With a cache, the
// choices it holds are read from it instead and the others added while it has room: a cache
// serves one class and spin systems of one H, C and N count (decomposition_cache.h).
double full_perm_dep_proba(const SpinSystem& s, const ResidueStats& r,
                           DecompositionCache* cache = nullptr);
