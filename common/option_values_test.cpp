/*
 * Checks both parsers on good input and on each kind of text they must refuse: trailing
 * characters, infinities, overflow, signs, blanks, and a seed one past the largest value.
 */
#include "option_values.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionValues, Numbers) {
  double value = 0.0;
  EXPECT_TRUE(parse_finite_number("0.25", value));
  EXPECT_EQ(value, 0.25);
  EXPECT_TRUE(parse_finite_number("1e-3", value));
  EXPECT_EQ(value, 0.001);
  const char* stop = nullptr;
  EXPECT_TRUE(parse_finite_number("0.2,0.02", value, &stop));
  EXPECT_EQ(value, 0.2);
  EXPECT_STREQ(stop, ",0.02");
  // "0.2," fails only because no stop was given, and "1e999" overflows to ERANGE.
  for (const char* bad : {"", "x", "0.2,", "inf", "nan", "1e999"})
    EXPECT_FALSE(parse_finite_number(bad, value)) << bad;
}

TEST(OptionValues, Seeds) {
  std::uint64_t seed = 0;
  EXPECT_TRUE(parse_seed("18446744073709551615", seed));
  EXPECT_EQ(seed, 18446744073709551615ULL);
  // "18446744073709551616" is 2^64, one more than fits, so strtoull reports ERANGE.
  for (const char* bad : {"", "-1", "+1", " 1", "1x", "18446744073709551616"})
    EXPECT_FALSE(parse_seed(bad, seed)) << bad;
}

}  // namespace
