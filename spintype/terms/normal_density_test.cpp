#include "terms/normal_density.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NormalDensity, ClosedFormAndNoDensityWithoutSpread) {
  EXPECT_NEAR(gauss_proba(0, 0, 1), 0.3989422804014327, 1e-16);
  EXPECT_NEAR(gauss_proba(5.5, 4.5, 0.5), std::exp(-2.0) / (0.5 * std::sqrt(2 * M_PI)), 1e-15);
  // A residue type without data (deviation 0) or a damaged row gives no density, not NaN.
  EXPECT_EQ(gauss_proba(4.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, 0.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, NAN), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, INFINITY), 0.0);
  EXPECT_EQ(gauss_proba(4.0, NAN, 1.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, -1.0), 0.0);
}

}  // namespace
