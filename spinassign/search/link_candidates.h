// The spin systems most likely to sit next to each one, by link cost: for every spin system the
// few whose i-1 copies best match its own shifts (successors) and the few whose own shifts best
// match its copies (predecessors). The search's guided moves bring a block of the sequence next
// to one of them: a random move finds a true neighbour about once in N tries, a guided one about
// once in the list's length.
#pragma once

#include <vector>

#include "model/scoring_model.h"

struct LinkCandidates {
  int per_spin = 0;               // K, candidates kept per spin system
  std::vector<int> successors;    // S x K: [s * K + i], best first (-1 past the end)
  std::vector<int> predecessors;  // S x K: the same for spin systems before s
};

// The K best successors and predecessors of every spin system by link_evidence (K clipped to
// S - 1).
LinkCandidates find_link_candidates(const ScoringModel& model, int per_spin);
