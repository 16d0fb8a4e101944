/*
 * splitmix64 expands one seed into the four state words, next_bits steps the xoshiro256** state,
 * and the two converters map its 64 bits to doubles and bounded integers.
 */
#include "search/random.h"

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomState seed_random(std::uint64_t seed) {
  RandomState state;
  for (std::uint64_t& word : state.s) word = splitmix64(seed);
  return state;
}

std::uint64_t next_bits(RandomState& state) {
  std::uint64_t* s = state.s;
  const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}

double uniform_double(RandomState& state) {
  // Keeps the top 53 bits scaled by 2^-53, so the largest result is (2^53-1)/2^53, just below 1.
  return static_cast<double>(next_bits(state) >> 11) * 0x1.0p-53;
}

int uniform_int(RandomState& state, int n) {
  const std::uint64_t high = next_bits(state) >> 32;
  // Maps the top 32 bits into [0, n) by multiplying and shifting: high = 2^31 with n = 10 gives
  // (2^31*10)>>32 = 5.
  return static_cast<int>((high * static_cast<std::uint64_t>(n)) >> 32);
}
