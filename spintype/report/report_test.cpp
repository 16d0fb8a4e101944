/*
 * Tests the report module: the exact order dQsort_dec gives ties, the order of dQsort_inc,
 * share_divisor, and the text print_probas writes, captured from standard output. ranking turns a
 * value list into the class numbers a known type prints. report_of builds one fixture per spin
 * system from the given probabilities and classes, lets class c stand for residue c, and captures
 * the report.
 */
#include "report/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_support.h"

namespace {

std::vector<int> ranking(const std::vector<double>& values) {
  std::vector<int> index(values.size());
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int>(i);
  dQsort_dec(values.data(), index.data(), 0, static_cast<int>(values.size()) - 1);
  for (int& i : index) ++i;  // class numbers as printed
  return index;
}

TEST(Report, RankingOfTiesFollowsTheQuicksortExactly) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<int> expected;
  } cases[] = {
      {"distinct", {0.1, 0.5, 0.1, 0.3}, {2, 4, 3, 1}},
      {"three equal", {1, 1, 1}, {2, 1, 3}},
      {"four equal", {1, 1, 1, 1}, {2, 3, 1, 4}},
      {"five equal", {1, 1, 1, 1, 1}, {3, 1, 4, 2, 5}},
      {"twenty equal", std::vector<double>(20, 0.25), {10, 11, 2, 12, 4, 13, 6, 14, 8, 15,
                                                       1,  16, 5, 17, 9, 18, 7, 19, 3, 20}},
      {"zeros among values", {0, 0.7, 0, 0.3, 0}, {2, 4, 3, 1, 5}},
      {"one class", {0.0}, {1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ranking(c.values), c.expected) << c.name;
}

TEST(Report, IncreasingSortMirrorsTheDecreasingOne) {
  std::vector<double> values = {0.3, 0.1, 0.2};
  int index[3] = {0, 1, 2};
  dQsort_inc(values.data(), index, 0, 2);
  // In increasing order: 0.1 (index 1), 0.2 (index 2), then 0.3 (index 0).
  EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));
}

// The report of spin systems with the given probabilities over classes.
std::string report_of(const std::vector<std::vector<double>>& probas,
                      const std::vector<int>& res_class) {
  std::vector<SpinFixture> spins(probas.size());
  std::vector<SpinSystem> vdata;
  for (std::size_t s = 0; s < probas.size(); ++s) {
    make_spin(spins[s], {}, {}, {}, res_class[s], static_cast<int>(probas[s].size()));
    // spin.proba points into the fixture's own vector. spins is sized up front and never grows, so
    // that pointer stays valid while vdata holds copies of the spins.
    spins[s].proba = probas[s];
    spins[s].spin.proba = spins[s].proba.data();
    vdata.push_back(spins[s].spin);
  }
  ClassifierData data;
  // With no spin system there is no row to size the classes by, so 20 are set; nothing is printed
  // either way.
  data.class_count = probas.empty() ? 20 : static_cast<int>(probas[0].size());
  for (int c = 0; c < data.class_count; ++c) data.class_residue.push_back(c);  // in AA3 order
  data.spin_count = static_cast<int>(vdata.size());
  data.vdata = vdata;
  testing::internal::CaptureStdout();
  print_probas(data);
  return testing::internal::GetCapturedStdout();
}

TEST(Report, ShareDivisorIsTheSumOverTheClassesOrOne) {
  SpinFixture f;
  make_spin(f, {8.0}, {}, {}, -1, 4);
  f.proba = {1.5, 2.0, 4.0, 100.0};
  f.spin.proba = f.proba.data();
  EXPECT_EQ(share_divisor(f.spin, 3), 7.5);  // the fourth value lies beyond the classes
  f.proba = {0.0, 0.0, 0.0, 0.0};
  f.spin.proba = f.proba.data();
  EXPECT_EQ(share_divisor(f.spin, 4), 1.0);  // no share at all: the probas stay as they are
}

TEST(Report, UnknownTypeGetsSharesAndKnownTypeTheRanking) {
  std::vector<double> ala_gly(20, 0.0);
  ala_gly[0] = 3.0;                    // ALA
  ala_gly[7] = 1.0;                    // GLY
  std::vector<double> zeros(20, 0.0);  // every class skipped: nothing after the number
  // The divisor is 3 + 1 = 4, so class 0 gets 0.75 and class 7 gets 0.25. The all-zero line has
  // divisor 1, and every share is 0, below 1/100.
  EXPECT_EQ(report_of({ala_gly, zeros}, {-1, -1}), "  1: A (0.75) G (0.25) \n  2: \n");
  // Known class 1 prints as 2, followed by the ranking traced in the distinct case above.
  EXPECT_EQ(report_of({{0.1, 0.5, 0.1, 0.3}}, {1}), "# Is class 2\n# Classe  2  4  3  1\n");
}

TEST(Report, SharesBelowOneHundredthAreLeftOut) {
  // 1/100 exactly is printed; just below it is not.
  std::vector<double> p(3, 0.0);
  p[0] = 0.99;
  p[1] = 0.01;
  // The divisor is the sum 0.99 + 0.01, and the share of class 1 still meets p >= 0.01.
  EXPECT_EQ(report_of({p}, {-1}), "  1: A (0.99) R (0.01) \n");
  p[0] = 0.990001;
  p[1] = 0.009999;
  // 0.009999 falls below 1/100 and is skipped, while 0.990001 still prints as 0.99.
  EXPECT_EQ(report_of({p}, {-1}), "  1: A (0.99) \n");
}

TEST(Report, NoSpinSystemWritesNothing) { EXPECT_EQ(report_of({}, {}), ""); }

TEST(Report, NumbersAreRightAlignedInThreeColumns) {
  std::vector<std::vector<double>> probas(100, std::vector<double>{1.0});
  std::string out = report_of(probas, std::vector<int>(100, -1));
  // Each one-class spin system has share 1.00; the number is right-aligned in three columns, so 1,
  // 10 and 100 line up.
  EXPECT_EQ(out.substr(0, 15), "  1: A (1.00) \n");
  EXPECT_NE(out.find("\n 10: A (1.00) \n"), std::string::npos);
  EXPECT_NE(out.find("\n100: A (1.00) \n"), std::string::npos);
  // Known class 0 prints as 1, then a ranking of the single class 1.
  EXPECT_EQ(report_of({{0.0}}, {0}), "# Is class 1\n# Classe  1\n");
}

}  // namespace
