// The knobs of the search, with the values measured to reach the accuracy figures in about a
// second per 200 residues (docs/assignment.md).
#pragma once

#include <cstdint>

struct SearchParams {
  int runs = 4;                    // independent annealing runs; their agreement is confidence
  int steps_per_spin = 15000;      // moves tried per run, per movable spin system
  double start_temperature = 3.0;  // nats
  double end_temperature = 0.3;    // nats
  double guided_share = 0.8;       // moves that bring a block next to a link candidate
  double block_share = 0.5;        // of the other moves: random block swaps (rest single)
  double leave_out_share = 0.02;   // single moves that leave a spin system out
  double fragment_share = 0.5;     // guided moves that carry the candidate's whole fragment
  int tournament = 2;              // guided moves start from the worst-joined of this many
  int max_block = 12;              // longest block a move carries, residues
  int candidates = 8;              // link candidates per spin system and side
  std::uint64_t seed = 1;          // -seed
};
