// A pseudo-random stream that gives the same numbers on every machine and compiler, for results
// promised "byte for byte under a seed": xoshiro256** seeded through splitmix64, with our own
// integer, uniform and normal conversions (std:: distributions are implementation-defined, and
// libm's log may differ in its last bit between libraries; ours uses + - * / only).
#pragma once

#include <cstdint>

struct RandomStream {
  std::uint64_t state[4];  // xoshiro256** state, never all zero
};

// A stream started from seed (any value, 0 included).
RandomStream random_stream(std::uint64_t seed);

// The next 64 random bits.
std::uint64_t random_bits(RandomStream& stream);

// A uniform deviate in [0, 1): the top 53 bits of the next draw, scaled by 2^-53.
double random_uniform(RandomStream& stream);

// A uniform integer in 0 .. n - 1, without modulo bias (draws again on the rare biased value).
// REQUIRES: n > 0.
std::uint64_t random_below(RandomStream& stream, std::uint64_t n);

// A standard normal deviate (mean 0, standard deviation 1), by Marsaglia's polar method.
double random_normal(RandomStream& stream);

// The natural logarithm of x > 0, by exact scaling to [sqrt(1/2), sqrt(2)) and the atanh
// series: the same bits on every IEEE-754 machine, within 4 ulp of the exact value.
double portable_log(double x);
