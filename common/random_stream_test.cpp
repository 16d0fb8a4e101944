/*
 * Checks the generator against values worked out by hand and from splitmix64's known output,
 * checks that equal seeds give equal streams, checks the ranges of the uniform and integer draws,
 * checks the moments of the normal draws, and checks portable_log against exact logarithms, with
 * statistical tolerances set at about five standard errors.
 */
#include "random_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(RandomStream, BitsFollowThePublishedGenerators) {
  // splitmix64 from 0 gives 0xe220a8397b1dcdaf first: the stream's first state word.
  RandomStream from_zero = random_stream(0);
  EXPECT_EQ(from_zero.state[0], 0xe220a8397b1dcdafULL);
  EXPECT_EQ(from_zero.state[1], 0x6e789e6aa1b965f4ULL);
  // xoshiro256** from the state {1, 2, 3, 4}, by hand: rotl(2 * 5, 7) * 9 = 11520; then
  // s1 = 2 ^ (3 ^ 1) = 0, so the second result is 0.
  RandomStream small{{1, 2, 3, 4}};
  EXPECT_EQ(random_bits(small), 11520u);
  EXPECT_EQ(random_bits(small), 0u);
}

TEST(RandomStream, SameSeedSameNumbersOtherSeedOthers) {
  RandomStream a = random_stream(42), b = random_stream(42), c = random_stream(43);
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t x = random_bits(a);
    EXPECT_EQ(x, random_bits(b));
    // Seed 43 must differ at each of the 100 positions, so one equal draw fails the test.
    EXPECT_NE(x, random_bits(c));
  }
}

TEST(RandomStream, UniformAndBelowStayInRange) {
  RandomStream s = random_stream(7);
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 60000; ++i) {
    const double u = random_uniform(s);
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    // The uniform and integer draws alternate on one stream, so each takes its own draw and
    // indexes 0..5.
    ++counts[random_below(s, 6)];
  }
  // Each face 10000 times, give or take 5 standard deviations (sqrt(10000 * 5/6) = 91).
  for (int c : counts) EXPECT_NEAR(c, 10000, 460);
  // With n = 1 the threshold (0 - 1) % 1 is 0, so the first draw is taken and x % 1 gives 0.
  EXPECT_EQ(random_below(s, 1), 0u);
}

TEST(RandomStream, NormalHasMeanZeroAndUnitVariance) {
  RandomStream s = random_stream(1);
  const int n = 100000;
  double sum = 0, squares = 0;
  int beyond_two = 0;
  for (int i = 0; i < n; ++i) {
    const double z = random_normal(s);
    sum += z;
    squares += z * z;
    if (std::fabs(z) > 2) ++beyond_two;
  }
  // Standard errors: mean 1/sqrt(n) = 0.0032, variance sqrt(2/n) = 0.0045; P(|z| > 2) = 0.0455.
  EXPECT_NEAR(sum / n, 0.0, 0.016);
  EXPECT_NEAR(squares / n, 1.0, 0.023);
  // The proportion's standard error is sqrt(0.0455 * 0.9545 / 100000) = 0.00066, and five of them
  // give 0.0033.
  EXPECT_NEAR(beyond_two / double(n), 0.0455, 0.0033);
}

TEST(RandomStream, PortableLogAgreesWithTheExactValues) {
  struct Case {
    double x, log;
  };
  // 0.7071 and 1.4142 both scale to m near sqrt(2), where |z| is near its 0.1716 bound and the
  // series converges slowest.
  const Case cases[] = {{1.0, 0.0},
                        {2.0, 0.69314718055994530942},
                        {10.0, 2.30258509299404568402},
                        {0.5, -0.69314718055994530942},
                        {2.718281828459045, 1.0},
                        {1e-300, -690.77552789821370520},
                        {0.7071, -0.34658318037194193},
                        {1.4142, 0.34656400018800338}};
  // The tolerance grows with the result, so for 1e-300 it is about 4e-16 * 690.8 = 2.8e-13.
  for (const Case& c : cases)
    EXPECT_NEAR(portable_log(c.x), c.log, 4e-16 * std::fmax(1.0, std::fabs(c.log))) << c.x;
}

}  // namespace
