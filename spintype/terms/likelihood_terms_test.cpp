/*
 * Checks the helpers that split a spin system and a class into per-type blocks and build the
 * pieces of the likelihood: occupancy weights, density products, covariance rows and multivariate
 * normal terms. Each test builds its class with make_class and its spin system with make_spin,
 * then compares the helpers against values worked out by hand.
 */
#include "terms/likelihood_terms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testing/test_support.h"

namespace {

TEST(LikelihoodTerms, TypeBlocksFollowTheHThenCThenNLayout) {
  ClassFixture f;
  // Two H, three C and one N atoms, so the type offsets are the running counts 0, 2 and 2 + 3 = 5.
  make_class(f, 2, 3, 1, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0});
  SpinFixture s;
  make_spin(s, {4.1}, {50.0, 52.0}, {});
  TypeBlock b[type_count];
  // type_blocks sets each block's atom count and offset from the class, and its shift count and
  // shift pointer from the spin system.
  type_blocks(s.spin, f.stats, b);
  EXPECT_EQ(b[type_H].offset, 0);
  EXPECT_EQ(b[type_C].offset, 2);
  EXPECT_EQ(b[type_N].offset, 5);
  EXPECT_EQ(b[type_C].n_atoms, 3);
  EXPECT_EQ(b[type_C].n_obs, 2);
  EXPECT_EQ(b[type_C].x[1], 52.0);
  // A type with no shifts still gets its offset and atom count.
  EXPECT_EQ(b[type_N].n_obs, 0);
}

TEST(LikelihoodTerms, OccupancyWeightMultipliesObservedAndMissingFractions) {
  ClassFixture f;
  make_class(f, 1, 3, 0, {0, 0, 0, 0}, {1, 1, 1, 1}, {0.5, 0.1, 0.2, 0.4});
  // C block at offset 1 with 3 atoms, so it reads the miss fractions 0.1, 0.2 and 0.4 of atoms 1
  // to 3.
  TypeBlock c{1, 3, 1, nullptr};
  const int observed_middle[3] = {0, 1, 0};
  // Atoms tagged with the last argument count as missing (miss); any other tag counts as observed
  // (1 - miss). Here atoms 1 and 3 give 0.1 and 0.4, and atom 2 gives 1 - 0.2.
  EXPECT_DOUBLE_EQ(occupancy_weight(f.stats, c, observed_middle, 0), 0.1 * 0.8 * 0.4);
  const int held_by_shift0[3] = {-1, -1, 0};  // selected-permutation tags: -1 is free
  EXPECT_DOUBLE_EQ(occupancy_weight(f.stats, c, held_by_shift0, -1), 0.1 * 0.2 * 0.6);
  TypeBlock none{4, 0, 0, nullptr};
  // An empty block gives the empty product 1, and its tag array is never read.
  EXPECT_EQ(occupancy_weight(f.stats, none, nullptr, 0), 1.0);
}

TEST(LikelihoodTerms, DensityProductsOfBothEngineFamilies) {
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 4.6}, {0.5, 0.3}, {0.2, 0.1});
  const double x[2] = {4.5, 4.1};
  TypeBlock h{0, 2, 2, x};
  const int atoms[2] = {0, 1};
  const std::size_t swapped[2] = {1, 0};
  TypeDensities t;
  // The table is filled once from the class stats before either query below reads it.
  tabulate_densities(t, f.stats, h);
  // Shift i goes to atoms[order[i]].
  EXPECT_NEAR(assignment_density(t, h, atoms, swapped),
              normal_density(4.5, 4.6, 0.3) * normal_density(4.1, 4.0, 0.5), 1e-14);
  const int tag[2] = {1, -1};  // atom 0 holds shift 1, atom 1 is free
  // The atom holding a shift gives (1 - 0.2) times its density, and the free atom gives its miss
  // fraction 0.1.
  EXPECT_NEAR(held_atoms_factor(t, f.stats, h, tag), 0.8 * normal_density(4.1, 4.0, 0.5) * 0.1,
              1e-14);
}

TEST(LikelihoodTerms, CovarianceRowsReadTheLaterRowsAtom) {
  // A deliberately asymmetric class matrix shows which element is read: cov[i][j] = 10 i + j.
  ClassFixture f;
  std::vector<std::vector<double>> cov(4, std::vector<double>(4));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) cov[i][j] = 10 * i + j;
  make_class(f, 2, 2, 0, {1, 2, 3, 4}, {1, 1, 1, 1}, {0, 0, 0, 0}, cov);
  double block[9] = {}, means[3] = {};
  // The three row pointers address one row-major 3x3 block.
  double* sub[3] = {block, block + 3, block + 6};
  const int row_atom[3] = {1, 0, 3};  // H rows on atoms 1 and 0, then a C row on atom 3
  // The H rows are filled first; the second call then adds the C row against every earlier row.
  fill_covariance_rows(sub, means, f.stats, row_atom, 0, 2);
  fill_covariance_rows(sub, means, f.stats, row_atom, 2, 3);
  // Each entry is read from the row of the later atom of its pair: rows on atoms 1 and 3 read
  // cov[3][1] = 31, not 13.
  const double expected[9] = {11, 10, 31,  // row 0: (1,1), (1,0) from atom 1's row
                              10, 0,  30,  // row 1: (0,0); with the C row from atom 3's row
                              31, 30, 33};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(block[k], expected[k]) << k;
  // means holds the class mean of each row's atom: atom 1 gives 2 and atom 3 gives 4.
  EXPECT_EQ(means[0], 2);
  EXPECT_EQ(means[2], 4);
}

TEST(LikelihoodTerms, MultivariateTermUsesMinusHForNegativeForms) {
  // For two dimensions the constant is ln(2 pi); an empty vector has constant 0.
  const double c = mvn_constant(2);
  EXPECT_DOUBLE_EQ(c, std::log(2 * M_PI));
  EXPECT_EQ(mvn_constant(0), 0.0);
  EXPECT_DOUBLE_EQ(mvn_term(2.0, 0.5, c), std::exp(-1.0 - c - 0.5));
  // Both forms give -1 in the exponent, but the sign of the second argument's term flips for the
  // negative form: -0.5 becomes +0.5.
  EXPECT_DOUBLE_EQ(mvn_term(-2.0, 0.5, c), std::exp(-1.0 - c + 0.5));
  EXPECT_EQ(mvn_term(0.0, 0.0, 0.0), 1.0);  // the empty vector
}

}  // namespace
