// The lookup of one random-coil shift, against values read off the first set by hand.
#include "random_coil.h"

#include <gtest/gtest.h>

#include <optional>

TEST(RandomCoil, LooksUpOneAtomOfOneResidue) {
  struct Case {
    char code;
    const char* atom;
    std::optional<double> ppm;
  };
  const Case cases[] = {
      {'A', "CA", 52.5}, {'A', "CB", 19.1},  {'V', "CA", 62.2},   {'V', "CB", 32.9},
      {'G', "CA", 45.1}, {'G', "CB", {}},  // glycine has no CB
      {'P', "CA", 63.3}, {'P', "N", {}},   // "-": not given (the proline string's last)
      {'R', "NE", {}},   {'K', "NZ", 125.9}, {'W', "HE1", 10.22}, {'A', "C", 177.8},
      {'A', "CAX", {}},  {'B', "CA", {}},  // a name that is longer, a letter without set
  };
  for (const Case& c : cases) {
    const std::optional<double> got = random_coil_shift(c.code, c.atom);
    ASSERT_EQ(got.has_value(), c.ppm.has_value()) << c.code << " " << c.atom;
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.ppm) << c.code << " " << c.atom;
    }
  }
}
