#include "random_stream.h"

#include <cmath>

namespace {

std::uint64_t rotate_left(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// splitmix64: spreads a seed over the 256 bits of state (the seeding its authors recommend).
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr double ln2 = 0.6931471805599453094;
constexpr double sqrt_half = 0.7071067811865475244;

}  // namespace

RandomStream random_stream(std::uint64_t seed) {
  RandomStream stream;
  for (std::uint64_t& word : stream.state) word = splitmix64(seed);
  return stream;
}

std::uint64_t random_bits(RandomStream& stream) {
  std::uint64_t* s = stream.state;
  const std::uint64_t result = rotate_left(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotate_left(s[3], 45);
  return result;
}

double random_uniform(RandomStream& stream) {
  return static_cast<double>(random_bits(stream) >> 11) * 0x1.0p-53;
}

std::uint64_t random_below(RandomStream& stream, std::uint64_t n) {
  // 2^64 mod n values at the bottom would make the low residues more likely: draw again there.
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    const std::uint64_t x = random_bits(stream);
    if (x >= threshold) return x % n;
  }
}

double random_normal(RandomStream& stream) {
  for (;;) {
    const double u = 2.0 * random_uniform(stream) - 1.0;
    const double v = 2.0 * random_uniform(stream) - 1.0;
    const double s = u * u + v * v;
    if (s > 0.0 && s < 1.0) return u * std::sqrt(-2.0 * portable_log(s) / s);
  }
}

double portable_log(double x) {
  // x = m * 2^e with m in [0.5, 1) (exact), moved to [sqrt(1/2), sqrt(2)).
  int e = 0;
  double m = std::frexp(x, &e);
  if (m < sqrt_half) {
    m *= 2.0;
    --e;
  }
  // ln m = 2 atanh(z) = 2 (z + z^3/3 + z^5/5 + ...), z = (m - 1) / (m + 1), |z| < 0.1716: the
  // terms fall by z^2 < 0.0295 each, so 12 of them reach far below double precision.
  const double z = (m - 1.0) / (m + 1.0);
  const double z2 = z * z;
  double sum = 0.0;
  for (int k = 23; k >= 1; k -= 2) sum = sum * z2 + 1.0 / k;
  return 2.0 * z * sum + e * ln2;
}
