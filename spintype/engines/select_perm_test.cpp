#include "engines/select_perm.h"

#include <gtest/gtest.h>

#include "engines/full_perm.h"
#include "testing/test_support.h"

namespace {

TEST(SelectPerm, ShiftOutsideEveryWindowGivesZeroWhereFullSumsStayPositive) {
  // 4.3 ppm is 13 deviations from both H means: densities far below 1e-6.
  ClassFixture f;
  make_class(f, 2, 0, 0, {1.0, 1.2}, {0.25, 0.25}, {0.1, 0.1});
  SpinFixture s;
  make_spin(s, {4.3});
  EXPECT_GT(full_perm_indep_proba(s.spin, f.stats), 0.0);
  EXPECT_GT(full_perm_dep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_indep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_dep_proba(s.spin, f.stats), 0.0);
}

TEST(SelectPerm, TwoShiftsFittingOnlyTheSameAtomGiveZero) {
  ClassFixture f;
  make_class(f, 2, 0, 0, {4.0, 8.0}, {0.2, 0.2}, {0.1, 0.1});
  SpinFixture s;
  make_spin(s, {4.1, 3.9});
  EXPECT_EQ(select_perm_indep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_dep_proba(s.spin, f.stats), 0.0);
}

TEST(SelectPerm, ATypeWithoutAdmissibleAssignmentGivesZeroEvenWhenOthersFit) {
  ClassFixture f;
  make_class(f, 1, 1, 0, {4.0, 52.0}, {0.2, 1.0}, {0.1, 0.1});
  SpinFixture s;
  make_spin(s, {4.05}, {70.0});
  EXPECT_EQ(select_perm_indep_proba(s.spin, f.stats), 0.0);
  EXPECT_EQ(select_perm_dep_proba(s.spin, f.stats), 0.0);
}

TEST(SelectPerm, OnlyPlausibleAssignmentsAreSummed) {
  // Shift 4.0 fits atom 0 only, shift 7.9 atom 2 only; atom 1 (at 6 ppm) fits neither, so the
  // one assignment left is 4.0 -> atom 0, 7.9 -> atom 2, with atom 1 missing. The C type has
  // no shift: its factor is the product of its missing fractions, once.
  ClassFixture f;
  make_class(f, 3, 2, 0, {4.0, 6.0, 8.0, 50.0, 60.0}, {0.2, 0.2, 0.2, 1.0, 1.0},
             {0.1, 0.3, 0.2, 0.4, 0.5});
  SpinFixture s;
  make_spin(s, {4.0, 7.9});
  const double expected =
      0.9 * normal_density(4.0, 4.0, 0.2) * 0.3 * 0.8 * normal_density(7.9, 8.0, 0.2) * (0.4 * 0.5);
  EXPECT_NEAR(select_perm_indep_proba(s.spin, f.stats), expected, 1e-14 * expected);
  // The diagonal covariance makes the dependent term the same product of densities.
  EXPECT_NEAR(select_perm_dep_proba(s.spin, f.stats), expected, 1e-13 * expected);
}

}  // namespace
