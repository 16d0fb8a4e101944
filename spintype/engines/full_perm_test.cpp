#include "engines/full_perm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/select_perm.h"
#include "testing/test_support.h"

namespace {

const double phi0 = 1.0 / std::sqrt(2 * M_PI);  // standard normal density at its mean

TEST(FullPerm, OneShiftTwoAtomsClosedForm) {
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 4.6}, {0.5, 0.3}, {0.2, 0.1});
  SpinFixture s;
  make_spin(s, {4.3});
  const double expected =
      0.8 * 0.1 * normal_density(4.3, 4.0, 0.5) + 0.2 * 0.9 * normal_density(4.3, 4.6, 0.3);
  EXPECT_NEAR(full_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
}

TEST(FullPerm, TwoShiftsTwoAtomsClosedForm) {
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 4.6}, {0.5, 0.3}, {0.0, 0.0});
  SpinFixture s;
  make_spin(s, {4.3, 4.5});
  const double expected = normal_density(4.3, 4.0, 0.5) * normal_density(4.5, 4.6, 0.3) +
                          normal_density(4.5, 4.0, 0.5) * normal_density(4.3, 4.6, 0.3);
  EXPECT_NEAR(full_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
}

TEST(FullPerm, EveryAssignmentCountsOnce) {
  // Identical atoms at the shifts' value: every term is W * phi0^3, and there are 4*3 ways for
  // the two H shifts, 3 for the C shift and one (empty) for N. W = 0.5^4 * 0.5^3 * 0.25.
  ClassFixture f;
  make_class(f, 4, 3, 1, std::vector<double>(8, 5.0), std::vector<double>(8, 1.0),
             {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25});
  SpinFixture s;
  make_spin(s, {5.0, 5.0}, {5.0});
  const double expected = 12 * 3 * std::pow(0.5, 7) * 0.25 * phi0 * phi0 * phi0;
  EXPECT_NEAR(full_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(select_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(select_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
}

TEST(FullPerm, OneShiftDependentEqualsIndependent) {
  ClassFixture f;  // diagonal covariance: the squared deviations
  make_class(f, 2, 1, 0, {4.0, 4.6, 52.0}, {0.5, 0.3, 2.0}, {0.2, 0.1, 0.3});
  SpinFixture s;
  make_spin(s, {4.3});
  const double indep = full_perm_indep_proba(s.spin, f.stats);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), indep, 1e-14 * indep);
}

TEST(FullPerm, SpinSystemWithoutShiftsGivesTheProductOfMissingFractions) {
  ClassFixture f;
  make_class(f, 2, 1, 1, {4.0, 4.6, 52.0, 120.0}, {0.5, 0.3, 2.0, 4.0}, {0.2, 0.1, 0.3, 0.5});
  SpinFixture s;
  make_spin(s, {});
  const double expected = 0.2 * 0.1 * 0.3 * 0.5;
  EXPECT_NEAR(full_perm_indep_proba(s.spin, f.stats), expected, 1e-16);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), expected, 1e-16);
  EXPECT_NEAR(select_perm_indep_proba(s.spin, f.stats), expected, 1e-16);
  EXPECT_NEAR(select_perm_dep_proba(s.spin, f.stats), expected, 1e-16);
}

TEST(FullPerm, ClassWithoutCovarianceBlockHasNoDependentLikelihood) {
  ClassFixture f;
  make_class(f, 1, 0, 0, {4.0}, {0.5}, {0.0});
  f.stats.cov_missing = 1;
  SpinFixture s;
  make_spin(s, {4.1});
  EXPECT_GT(full_perm_indep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(full_perm_dep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_dep_proba(s.spin, f.stats), 0.0);
}

TEST(FullPerm, NegativeFormUsesMinusHForThatTermOnly) {
  // cov = [[1, 2], [2, 1]]: det -3, signed log-determinant -ln 3, so h = -ln(3)/2, and the
  // inverse is -1/3 [[1, -2], [-2, 1]]. Shifts 1 and 0.3 against means 0 and 0.5: the identity
  // ordering gives v = (1, -0.2), Q = -1.84/3 < 0; the swapped one v = (0.3, 0.5), Q = 0.26/3.
  ClassFixture f;
  make_class(f, 2, 0, 0, {0.0, 0.5}, {1, 1}, {0, 0}, {{1, 2}, {2, 1}});
  SpinFixture s;
  make_spin(s, {1.0, 0.3});
  const double h = -0.5 * std::log(3.0), c = std::log(2 * M_PI);
  const double expected = std::exp(-0.5 * (1.84 / 3) - c + h) + std::exp(-0.5 * (0.26 / 3) - c - h);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
}

TEST(FullPerm, NeverObservedAtomGivesDependentTermsOfZeroInsteadOfASingularMatrix) {
  // Atom b of a residue type that did occur was never observed: count 0, mean 0, deviation 0
  // and a zero covariance row. Every choice that gives it a shift has density 0; only the
  // choice of atom a is left, with b missing, as in the independent sum.
  ClassFixture f;
  make_class(f, 2, 1, 0, {4.0, 0.0, 52.0}, {0.5, 0.0, 2.0}, {0.2, 1.0, 0.3});
  SpinFixture s;
  make_spin(s, {4.3}, {51.0});
  const double expected =
      0.8 * 1.0 * normal_density(4.3, 4.0, 0.5) * 0.7 * normal_density(51.0, 52.0, 2.0);
  EXPECT_NEAR(full_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(select_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  // With both H atoms needed, every choice includes b: the likelihood is 0, not an error.
  SpinFixture both;
  make_spin(both, {4.3, 3.9}, {51.0});
  EXPECT_EQ(full_perm_dep_proba(both.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_dep_proba(both.spin, f.stats), 0.0);
}

TEST(FullPerm, AtomWithoutClassVarianceGivesDependentTermsOfZero) {
  // Atom b has a spread of its own (deviation 0.4) but no class variance: it was never
  // observed together with another atom in two residues (or it is the only atom listed for
  // its residue), so its covariance row is zero. Choices that give it the shift count 0.
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 4.5}, {0.5, 0.4}, {0.2, 0.1}, {{0.25, 0.0}, {0.0, 0.0}});
  SpinFixture s;
  make_spin(s, {4.3});
  // Only atom a holds the shift: (1 - 0.2) * 0.1 times the normal density of 4.3 at a.
  const double expected = 0.8 * 0.1 * normal_density(4.3, 4.0, 0.5);
  EXPECT_NEAR(full_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  EXPECT_NEAR(select_perm_dep_proba(s.spin, f.stats), expected, 1e-14 * expected);
}

TEST(FullPermDeathTest, OtherSingularSubMatricesStillStopTheProgram) {
  // Two perfectly correlated atoms (equal covariance rows), each with its own spread.
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 4.5}, {0.5, 0.4}, {0.2, 0.1}, {{0.25, 0.25}, {0.25, 0.25}});
  SpinFixture s;
  make_spin(s, {4.3, 4.4});
  EXPECT_EXIT(full_perm_dep_proba(s.spin, f.stats), testing::ExitedWithCode(1),
              "^Error in lu_matrix_decomposition: singular matrix.\n$");
}

TEST(FullPerm, ShiftOrderWithinATypeDoesNotMatter) {
  ClassFixture f;
  make_class(f, 3, 2, 1, {4.0, 4.4, 4.9, 52.0, 56.0, 121.0}, {0.4, 0.3, 0.5, 2.0, 1.5, 4.0},
             {0.1, 0.2, 0.3, 0.1, 0.2, 0.05},
             {{0.16, 0.02, 0.01, 0.1, 0.0, 0.05},
              {0.02, 0.09, 0.02, 0.05, 0.01, 0.02},
              {0.01, 0.02, 0.25, 0.0, 0.02, 0.01},
              {0.1, 0.05, 0.0, 4.0, 0.5, 0.5},
              {0.0, 0.01, 0.02, 0.5, 2.25, 0.3},
              {0.05, 0.02, 0.01, 0.5, 0.3, 16.0}});
  SpinFixture a, b;
  make_spin(a, {4.1, 4.8}, {53.0, 55.5}, {120.0});
  make_spin(b, {4.8, 4.1}, {55.5, 53.0}, {120.0});
  const double engines[4][2] = {
      {full_perm_indep_proba(a.spin, f.stats), full_perm_indep_proba(b.spin, f.stats)},
      {full_perm_dep_proba(a.spin, f.stats), full_perm_dep_proba(b.spin, f.stats)},
      {select_perm_indep_proba(a.spin, f.stats), select_perm_indep_proba(b.spin, f.stats)},
      {select_perm_dep_proba(a.spin, f.stats), select_perm_dep_proba(b.spin, f.stats)}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(engines[k][0], 0.0) << k;
    EXPECT_NEAR(engines[k][0], engines[k][1], 1e-12 * engines[k][0]) << k;
  }
  // Every atom is within every shift's window here, so the selected sums equal the full ones.
  EXPECT_NEAR(engines[2][0], engines[0][0], 1e-12 * engines[0][0]);
  EXPECT_NEAR(engines[3][0], engines[1][0], 1e-12 * engines[1][0]);
}

}  // namespace
