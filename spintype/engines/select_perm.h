// Selected-permutation likelihoods: the two likelihoods of full_perm.h summed only over the
// plausible assignments of candidate_enum.h, H outermost and N innermost. Every assignment has
// its own covariance sub-matrix, with rows in stream order of the shifts.
#pragma once

#include "classifier_data.h"
#include "terms/select_records.h"
#include "terms/sum_method.h"

struct TermChunk;  // engines/term_chunk.h

// Independent likelihood over the plausible assignments; 0 when there is none. By budget,
// above enumeration_term_budget plausible assignments it is the product over the types of
// assignment_sum over the same candidate lists, unless a type keeps more than max_dp_shifts
// shifts with two or more candidates; forcing either method is for tests and benchmarks.
double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r,
                               SumMethod method = SumMethod::by_budget);

// Number of plausible assignments of s to r (the terms the enumeration adds), counted by
// dynamic programming; when a type has too many open shifts for it, the product of the
// candidate counts stands in (an upper bound). 0 when a shift has no candidate.
double select_perm_terms(const SpinSystem& s, const ResidueStats& r);

// The same count over records already prepared (prepare_records) for the type blocks b of a
// spin system against r.
double admissible_terms(const TypeRecords& records, const TypeBlock b[type_count],
                        const ResidueStats& r);

// The work the independent (dependent = false) or dependent engine will do for s and r.
SumCost select_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent);

// Dependent (MVND) likelihood over the plausible assignments; 0 when there is none or when the
// class has no covariance block. Exits on a singular covariance sub-matrix.
double select_perm_dep_proba(const SpinSystem& s, const ResidueStats& r);

// Adds spin system s's terms against class r to chunk k (opened for s's shift counts), the
// same terms select_perm_dep_proba adds up, so that chunk_spin_sum gives its likelihood.
// Returns false, adding nothing, when they could take more memory than k has left.
bool select_perm_dep_collect(const SpinSystem& s, const ResidueStats& r, TermChunk& k);
