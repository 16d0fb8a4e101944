/*
 * Checks the shape of the statistics table, and that the mixtures behave as densities and as
 * probabilities.
 */
#include "model/carbon_priors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(CarbonStatistics, TwentyTypesInAlphabeticalOrderWithSpreads) {
  for (int i = 0; i < 20; ++i) {
    const CarbonStatistics& row = carbon_statistics[i];
    if (i > 0) {
      EXPECT_LT(std::strcmp(carbon_statistics[i - 1].residue, row.residue), 0) << i;
    }
    EXPECT_GT(row.count, 0) << row.residue;
    EXPECT_GT(row.ca[1], 0.0) << row.residue;
    EXPECT_GT(row.c[1], 0.0) << row.residue;
    // Only glycine may have a zero CB deviation, which is the value normal_density reads as no CB.
    EXPECT_EQ(row.cb[1] > 0.0, std::strcmp(row.residue, "GLY") != 0) << row.residue;
  }
}

TEST(CarbonDensity, IntegratesToOneForEveryLabel) {
  for (CarbonLabel label : {CarbonLabel::ca, CarbonLabel::cb, CarbonLabel::ca_prev,
                            CarbonLabel::cb_prev, CarbonLabel::c, CarbonLabel::c_prev}) {
    double sum = 0.0;
    // A Riemann sum with 0.01 ppm steps over 0..250 ppm. Each mixture must come to 1 within 1e-6,
    // which also checks that the weights are renormalised after types are left out.
    for (double x = 0.0; x < 250.0; x += 0.01) sum += 0.01 * carbon_density(label, x);
    EXPECT_NEAR(sum, 1.0, 1e-6) << static_cast<int>(label);
  }
  EXPECT_EQ(carbon_density(CarbonLabel::noise, 56.0), 0.0);
}

TEST(GlycineChance, HighNearFortyFiveLowAtTypicalCa) {
  EXPECT_GT(glycine_chance(45.5, false), 0.95);
  EXPECT_LT(glycine_chance(56.0, false), 0.001);
  // With no CA seen: glycine's share of the 19 types with an amide (1631 of 20,591 residues).
  EXPECT_NEAR(glycine_chance(std::nan(""), false), 1631.0 / 20591.0, 1e-9);
}
