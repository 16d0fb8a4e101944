#include "modes/classify.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/test_support.h"

namespace {

// Class 0 has two H atoms, class 1 three; both have one C atom.
struct TwoClasses {
  ClassFixture f[2];
  std::vector<ResidueStats> sdata;
  std::vector<SpinFixture> spins;
  std::vector<SpinSystem> vdata;
  ClassifierData data;
  TwoClasses() {
    make_class(f[0], 2, 1, 0, {4.0, 4.4, 50.0}, {0.3, 0.3, 2.0}, {0.1, 0.2, 0.3});
    make_class(f[1], 3, 1, 0, {4.0, 4.2, 4.4, 50.0}, {0.3, 0.3, 0.3, 2.0}, {0.1, 0.2, 0.3, 0.4});
    sdata = {f[0].stats, f[1].stats};
    spins.resize(2);
    make_spin(spins[0], {4.0, 4.2, 4.4}, {}, {}, -1, 2);  // more H shifts than class 0 has atoms
    make_spin(spins[1], {}, {}, {}, -1, 2);               // no shift at all: never skipped
    for (auto& s : spins) vdata.push_back(s.spin);
    data.class_count = 2;
    data.class_residue = {0, 1};
    data.spin_count = 2;
    data.sdata = sdata;
    data.vdata = vdata;
  }
};

TEST(Classify, SkipRuleGivesZeroWithoutCallingTheEngine) {
  for (Mode mode : {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep}) {
    TwoClasses t;
    t.vdata[0].proba[0] = 99.0;  // overwritten by every mode
    fill_probas(t.data, mode);
    EXPECT_EQ(t.vdata[0].proba[0], 0.0);
    EXPECT_GT(t.vdata[0].proba[1], 0.0);
    // Without shifts every atom is missing: the product of the missing fractions.
    EXPECT_NEAR(t.vdata[1].proba[0], 0.1 * 0.2 * 0.3, 1e-16);
    EXPECT_NEAR(t.vdata[1].proba[1], 0.1 * 0.2 * 0.3 * 0.4, 1e-16);
  }
}

TEST(Classify, ModesRunInFixedOrderEachFollowedByItsReport) {
  TwoClasses t;
  ClassifierParams params;
  params.cspd = 1;
  params.cfpi = 1;
  params.verbosity = 3;  // headers show which report is which
  testing::internal::CaptureStdout();
  run_requested_modes(params, t.data);
  std::string out = testing::internal::GetCapturedStdout();
  const std::size_t cfpi = out.find("# Full permutations independant probabilities\n");
  const std::size_t cspd = out.find("# Selected permutations MVND probabilities\n");
  ASSERT_NE(cfpi, std::string::npos);
  ASSERT_NE(cspd, std::string::npos);
  EXPECT_LT(cfpi, cspd);
  EXPECT_EQ(out.find("# Full permutations MVND"), std::string::npos);
  EXPECT_EQ(
      out.substr(cspd),
      "# Selected permutations MVND probabilities\n  1: R (1.00) \n  2: A (0.71) R (0.29) \n");
}

}  // namespace
