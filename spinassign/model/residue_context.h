// The statistics a residue's own shifts are scored against: its type's, with the means moved
// by its neighbours (neighbour_corrections.h). Residues with the same type and the same
// neighbours share one set of columns, so the own costs are computed once per such context.
// With -ss each context has the columns of each structure class as well, moved alike.
#pragma once

#include <array>
#include <vector>

#include "model/scoring_model.h"
#include "model/spin_system.h"

struct ResidueContexts {
  std::vector<TypeColumns> columns;  // one per distinct context
  // -ss: the same per context under each structure class (empty without -ss)
  std::vector<std::array<TypeColumns, structure_count>> structure_columns;
  std::vector<int> type;        // residue type of each context (AA3 index)
  std::vector<int> context_of;  // by residue: its context, -1 when it holds no spin system
};

// The contexts of the residues of sequence that can hold a spin system. Without
// params.neighbour_corrections every context is its type's plain columns.
ResidueContexts residue_contexts(const ScoringModel& model, const ProteinSequence& sequence);

// -log P(own shifts of spin s | context x of contexts): under the context's columns, or under
// the mixture of its structure classes' columns when mixes_structure says so (spin_terms.h).
double own_context_cost(const ScoringModel& model, int s, const ResidueContexts& contexts, int x);
