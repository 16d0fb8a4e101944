// The search's own random numbers: xoshiro256** seeded through splitmix64, and our own
// conversions to uniform doubles and integers, so that one seed gives the same placement on
// every machine and library (the standard distributions are implementation-defined).
#pragma once

#include <cstdint>

struct RandomState {
  std::uint64_t s[4];  // xoshiro256** state, never all zero
};

// The state for seed (any value, 0 included), expanded by splitmix64.
RandomState seed_random(std::uint64_t seed);

// The next 64 random bits.
std::uint64_t next_bits(RandomState& state);

// A uniform double in [0, 1), from the top 53 bits.
double uniform_double(RandomState& state);

// A uniform integer in [0, n) for n >= 1 (multiply-shift on 32 bits, n < 2^32).
int uniform_int(RandomState& state, int n);
