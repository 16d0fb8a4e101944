// The selected dependent mode (-cspd) over all pairs of spin system and class. Each likelihood
// is computed on its own, so the pairs may be taken in any order: class by class, and within a
// class by groups of spin systems with equal H, C and N shift counts, whose terms are evaluated
// together (term_chunk.h), each distinct covariance sub-matrix decomposed once.
#pragma once

#include <cstddef>

#include "classifier_data.h"
#include "engines/term_chunk.h"
#include "modes/unmeasured.h"

struct Progress;

// Fills every spin system's proba with its selected dependent likelihoods, with the skip rule,
// bit for bit those of select_perm_dep_proba pair by pair. With a progress record, every pair
// finished is counted there; unobserved says how a type without any shift weighs; chunk_bytes
// bounds the memory of the terms held at once (term_chunk.h).
void fill_select_dep_probas(ClassifierData& data, Progress* progress, UnobservedType unobserved,
                            std::size_t chunk_bytes = term_chunk_bytes);
