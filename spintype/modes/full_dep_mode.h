// The full dependent mode (-cfpd) over all pairs of spin system and class: class by class, and
// within a class by groups of spin systems with equal H, C and N counts (count_groups.h), which
// share the decomposition of every choice of atoms (decomposition_cache.h).
#pragma once

#include <cstddef>

#include "classifier_data.h"
#include "engines/decomposition_cache.h"
#include "modes/unmeasured.h"

struct Progress;

// Fills every spin system's proba with its full dependent likelihoods, with the skip rule, bit
// for bit those of full_perm_dep_proba pair by pair. With a progress record, every pair
// finished is counted there; unobserved says how a type without any shift weighs; cache_bytes
// bounds the memory of the decompositions held for one group.
void fill_full_dep_probas(ClassifierData& data, Progress* progress, UnobservedType unobserved,
                          std::size_t cache_bytes = decomposition_cache_bytes);
