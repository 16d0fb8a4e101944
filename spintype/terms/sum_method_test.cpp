// The independent engines' two ways of summing: the enumeration and the dynamic programming
// must agree on generated classes and spin systems, and the budget must pick the enumeration
// up to enumeration_term_budget terms and the programming above it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "report/report.h"
#include "terms/assignment_sum.h"
#include "terms/candidate_enum.h"
#include "terms/likelihood_terms.h"
#include "testing/test_support.h"

namespace {

// Random classes with 1-6 H, 0-4 C and 0-2 N atoms, H means crowded into a few ppm so that
// candidate lists overlap, some missing fractions near 0 or 1, and now and then an atom that
// was never observed (mean and deviation 0).
void random_class(ClassFixture& f, std::mt19937& rng) {
  std::uniform_int_distribution<int> h_atoms(1, 6), c_atoms(0, 4), n_atoms(0, 2);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  const int h = h_atoms(rng), c = c_atoms(rng), n = n_atoms(rng);
  std::vector<double> mean, sd, miss;
  for (int a = 0; a < h + c + n; ++a) {
    const bool is_h = a < h, is_c = a >= h && a < h + c;
    mean.push_back(is_h ? 2.0 + 3.0 * u(rng) : is_c ? 20.0 + 40.0 * u(rng) : 110.0 + 15.0 * u(rng));
    sd.push_back(is_h ? 0.1 + 0.6 * u(rng) : is_c ? 0.5 + 3.0 * u(rng) : 1.0 + 4.0 * u(rng));
    miss.push_back(u(rng) < 0.2 ? 0.0 : u(rng));
    if (u(rng) < 0.05) mean.back() = sd.back() = 0.0, miss.back() = 1.0;
  }
  make_class(f, h, c, n, mean, sd, miss);
}

// A spin system that fits f: per type at most as many shifts as atoms, each near the mean of
// a random atom of the type.
void random_spin(SpinFixture& s, const ClassFixture& f, std::mt19937& rng, int classes) {
  std::normal_distribution<double> noise(0.0, 1.0);
  std::vector<double> shifts[type_count];
  const int counts[type_count] = {f.stats.H_num, f.stats.C_num, f.stats.N_num};
  int offset = 0;
  for (int t = 0; t < type_count; ++t) {
    const int m = std::uniform_int_distribution<int>(0, counts[t])(rng);
    for (int i = 0; i < m; ++i) {
      const int a = offset + std::uniform_int_distribution<int>(0, counts[t] - 1)(rng);
      const double spread = f.std_dev[a] > 0 ? f.std_dev[a] : 0.3;
      shifts[t].push_back((f.mean[a] > 0 ? f.mean[a] : 3.0) + 1.5 * spread * noise(rng));
    }
    offset += counts[t];
  }
  make_spin(s, shifts[type_H], shifts[type_C], shifts[type_N], -1, classes);
}

TEST(SumMethod, ProgrammingAgreesWithEnumerationOnGeneratedCases) {
  std::mt19937 rng(20261214);
  int positive = 0;
  for (int k = 0; k < 400; ++k) {
    ClassFixture f;
    random_class(f, rng);
    SpinFixture s;
    random_spin(s, f, rng, 1);
    const double full_enum = full_perm_indep_proba(s.spin, f.stats, SumMethod::enumeration);
    const double full_dp = full_perm_indep_proba(s.spin, f.stats, SumMethod::dynamic_programming);
    const double sel_enum = select_perm_indep_proba(s.spin, f.stats, SumMethod::enumeration);
    const double sel_dp = select_perm_indep_proba(s.spin, f.stats, SumMethod::dynamic_programming);
    EXPECT_NEAR(full_dp, full_enum, 1e-12 * full_enum) << "case " << k;
    EXPECT_NEAR(sel_dp, sel_enum, 1e-12 * sel_enum) << "case " << k;
    positive += sel_enum > 0;
  }
  EXPECT_GT(positive, 100);  // the selected sums are not all trivially 0
}

TEST(SumMethod, ReportsOfBothMethodsAreIdentical) {
  // 20 generated classes and 60 spin systems, each drawn from one of the classes.
  std::mt19937 rng(7);
  std::vector<ClassFixture> classes(20);
  std::vector<ResidueStats> sdata;
  for (auto& f : classes) random_class(f, rng), sdata.push_back(f.stats);
  std::vector<SpinFixture> spins(60);
  std::vector<SpinSystem> vdata;
  for (auto& s : spins)
    random_spin(s, classes[std::uniform_int_distribution<int>(0, 19)(rng)], rng, 20),
        vdata.push_back(s.spin);
  ClassifierData data;
  data.class_count = 20;
  for (int c = 0; c < 20; ++c) data.class_residue.push_back(c);
  data.spin_count = 60;
  data.sdata = sdata;
  data.vdata = vdata;
  auto report = [&](bool selected, SumMethod method) {
    for (auto& s : vdata)
      for (int c = 0; c < 20; ++c) {
        const ResidueStats& r = sdata[c];
        const bool skip = s.H_num > r.H_num || s.C_num > r.C_num || s.N_num > r.N_num;
        s.proba[c] = skip       ? 0.0
                     : selected ? select_perm_indep_proba(s, r, method)
                                : full_perm_indep_proba(s, r, method);
      }
    testing::internal::CaptureStdout();
    print_probas(data);
    return testing::internal::GetCapturedStdout();
  };
  for (bool selected : {false, true}) {
    const std::string enumerated = report(selected, SumMethod::enumeration);
    EXPECT_EQ(report(selected, SumMethod::dynamic_programming), enumerated) << selected;
    EXPECT_GT(enumerated.size(), 60u * 8);
  }
}

// Ten H atoms close together: every shift is a candidate of every atom, so the selected sums
// run over the same assignments as the full ones.
struct TenAtoms {
  ClassFixture f;
  TenAtoms() {
    std::vector<double> mean, sd, miss;
    for (int a = 0; a < 10; ++a) {
      mean.push_back(3.0 + 0.1 * a);
      sd.push_back(0.4 + 0.03 * a);
      miss.push_back(0.05 * a);
    }
    make_class(f, 10, 0, 0, mean, sd, miss);
  }
};

TEST(SumMethod, BudgetKeepsTheEnumerationUpToItAndSwitchesAbove) {
  TenAtoms t;
  const std::vector<double> shifts = {3.05, 3.62, 3.33, 3.91, 3.18, 3.47};
  SpinFixture below, above;
  make_spin(below, {shifts.begin(), shifts.begin() + 3});  // 10*9*8 = 720 assignments
  make_spin(above, {shifts.begin(), shifts.begin() + 4});  // 720 * 7 = 5040
  ASSERT_EQ(full_perm_terms(below.spin, t.f.stats), 720.0);
  ASSERT_EQ(full_perm_terms(above.spin, t.f.stats), 5040.0);
  ASSERT_EQ(select_perm_terms(above.spin, t.f.stats), 5040.0);
  ASSERT_LE(720.0, enumeration_term_budget);
  ASSERT_GT(5040.0, enumeration_term_budget);
  using M = SumMethod;
  for (bool selected : {false, true}) {
    auto proba = [&](const SpinFixture& s, SumMethod m) {
      return selected ? select_perm_indep_proba(s.spin, t.f.stats, m)
                      : full_perm_indep_proba(s.spin, t.f.stats, m);
    };
    // The two methods differ in the last bits on both sides, so the bits show which one ran.
    ASSERT_NE(proba(below, M::enumeration), proba(below, M::dynamic_programming)) << selected;
    ASSERT_NE(proba(above, M::enumeration), proba(above, M::dynamic_programming)) << selected;
    EXPECT_EQ(proba(below, M::by_budget), proba(below, M::enumeration)) << selected;
    EXPECT_EQ(proba(above, M::by_budget), proba(above, M::dynamic_programming)) << selected;
  }
}

TEST(SumMethod, CostsFollowTheMethodTheEnginesTake) {
  TenAtoms t;
  SpinFixture below, above;
  make_spin(below, {3.1, 3.2, 3.3});
  make_spin(above, {3.1, 3.2, 3.3, 3.4});
  for (bool dependent : {false, true}) {
    const SumCost b = full_perm_cost(below.spin, t.f.stats, dependent);
    EXPECT_EQ(b.terms, 720.0);
    EXPECT_EQ(b.dp_steps, 0.0);
    const SumCost a = full_perm_cost(above.spin, t.f.stats, dependent);
    EXPECT_EQ(a.terms, dependent ? 5040.0 : 0.0) << dependent;
    EXPECT_EQ(a.dp_steps, dependent ? 0.0 : 10 * 4 * 16.0) << dependent;  // n m 2^m
    const SumCost s = select_perm_cost(above.spin, t.f.stats, dependent);
    EXPECT_EQ(s.terms + s.dp_steps, a.terms + a.dp_steps) << dependent;
  }
}

TEST(SumMethod, TooManyShiftsForTheProgrammingKeepTheEnumeration) {
  // 25 shifts on 25 atoms: 2^25 states are beyond max_dp_shifts, so the cost is the 25!
  // terms of the enumeration (which the long-run warning then announces).
  std::vector<double> mean(25, 3.0), sd(25, 0.5), miss(25, 0.1);
  ClassFixture f;
  make_class(f, 25, 0, 0, mean, sd, miss);
  SpinFixture s;
  make_spin(s, std::vector<double>(25, 3.0));
  ASSERT_GT(25, max_dp_shifts);
  const SumCost cost = full_perm_cost(s.spin, f.stats, false);
  EXPECT_NEAR(cost.terms, 1.5511210043330986e25, 1e11);  // 25!
  EXPECT_EQ(cost.dp_steps, 0.0);
}

TEST(SumMethod, PlausibleAssignmentsCountedAsTheEnumeratorListsThem) {
  std::mt19937 rng(99);
  for (int k = 0; k < 200; ++k) {
    ClassFixture f;
    random_class(f, rng);
    SpinFixture s;
    random_spin(s, f, rng, 1);
    TypeBlock b[type_count];
    type_blocks(s.spin, f.stats, b);
    double listed = 1.0;  // product over the types of the enumerator's assignments
    for (int t = 0; t < type_count; ++t) {
      AssignmentEnum e;
      alloc_enum_data(e, std::max(b[t].n_obs, 1), std::max(b[t].n_atoms, 1));
      double count = 0;
      if (init_enum_data(e, f.stats.mean, f.stats.std_dev, b[t].n_atoms, b[t].offset, b[t].n_obs,
                         b[t].x) == 0 &&
          select_enum_init_first(e, b[t].n_obs, b[t].n_atoms) == 0)
        do ++count;
        while (select_enum_next(e, b[t].n_obs) == 0);
      free_enum_data(e);
      listed *= count;
    }
    EXPECT_EQ(select_perm_terms(s.spin, f.stats), listed) << "case " << k;
  }
}

}  // namespace
