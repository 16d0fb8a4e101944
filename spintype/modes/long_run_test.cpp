#include "modes/long_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_support.h"

namespace {

TEST(LongRun, DurationsInTheLargestFittingUnit) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0.004, "0.004 seconds"}, {45, "45 seconds"},    {119, "119 seconds"},
               {150, "2.5 minutes"},     {3 * 3600, "3 hours"}, {5 * 86400, "5 days"},
               {6.3e8, "20 years"}};
  for (const Case& c : cases) {
    char text[64];
    format_duration(c.seconds, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.seconds;
  }
}

TEST(LongRun, WarningOnlyAboveTheThreshold) {
  ModeEstimate estimate;
  estimate.terms = long_run_terms;
  estimate.seconds = 7200;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(announce_long_run(estimate, Mode::full_dep));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  estimate.terms = 1.88e15;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(announce_long_run(estimate, Mode::full_dep));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: -cfpd will evaluate 1.88e+15 terms, which takes about 2 hours.\n");
}

// Two classes of 4 and 3 H atoms; spin systems of 3 H shifts near the first class's atoms,
// and one of 4 H shifts, which the 3-atom class cannot take.
struct Data {
  ClassFixture f[2];
  std::vector<ResidueStats> sdata;
  std::vector<SpinFixture> spins{3};
  std::vector<SpinSystem> vdata;
  ClassifierData data;
  Data() {
    make_class(f[0], 4, 0, 0, {3.0, 3.5, 4.0, 8.0}, {0.3, 0.3, 0.3, 0.3}, {0.1, 0.1, 0.1, 0.1});
    make_class(f[1], 3, 0, 0, {1.0, 1.5, 2.0}, {0.3, 0.3, 0.3}, {0.1, 0.1, 0.1});
    sdata = {f[0].stats, f[1].stats};
    make_spin(spins[0], {3.0, 3.5, 4.0}, {}, {}, -1, 2);
    make_spin(spins[1], {3.1, 3.4, 8.1}, {}, {}, -1, 2);
    make_spin(spins[2], {3.0, 3.5, 4.0, 8.0}, {}, {}, -1, 2);
    for (auto& s : spins) vdata.push_back(s.spin);
    data.class_count = 2;
    data.spin_count = 3;
    data.sdata = sdata;
    data.vdata = vdata;
  }
};

TEST(LongRun, CountsEveryPairTheEnginesTake) {
  Data d;
  ModeEstimate e;
  // Full modes: 4*3*2 + 3*2*1 for each 3-shift system, 4! for the 4-shift one (class 1 skipped).
  for (Mode mode : {Mode::full_indep, Mode::full_dep}) {
    estimate_mode(d.data, mode, e);
    EXPECT_EQ(e.terms, 2 * (24 + 6) + 24.0) << mode_option(mode);
    EXPECT_EQ(e.pair_seconds.size(), 6u);
    EXPECT_EQ(e.pair_seconds[5], 0.0);  // skipped
    EXPECT_GT(e.seconds, 0.0);
  }
  // Selected modes, exact counts: the first class's windows (+-1.6 ppm) hold atoms 0-2 for
  // the shifts near 3-4 ppm and atom 3 alone for 8 ppm; the second class fits no shift.
  // System 0: 3! = 6; system 1: 8.1 claims atom 3, the other two shifts share atoms 0-2:
  // 3*2 = 6; system 2: 6 as system 0, with 8.0 on atom 3.
  EXPECT_EQ(pair_cost(d.vdata[0], d.sdata[0], Mode::select_dep).terms, 6.0);
  EXPECT_EQ(pair_cost(d.vdata[1], d.sdata[0], Mode::select_dep).terms, 6.0);
  EXPECT_EQ(pair_cost(d.vdata[2], d.sdata[0], Mode::select_dep).terms, 6.0);
  EXPECT_EQ(pair_cost(d.vdata[0], d.sdata[1], Mode::select_dep).terms, 0.0);
  EXPECT_EQ(pair_cost(d.vdata[2], d.sdata[1], Mode::select_indep).terms, 0.0);  // skipped
}

TEST(LongRun, ProgressLineGoesFromZeroToAHundredPercent) {
  Data d;
  ModeEstimate e;
  estimate_mode(d.data, Mode::full_dep, e);
  Progress p;
  testing::internal::CaptureStderr();
  progress_start(p, e, Mode::full_dep);
  for (int s = 0; s < 3; ++s)
    for (int c = 0; c < 2; ++c) progress_pair_done(&p, s, c, 2);
  progress_finish(p);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\r-cfpd:   0.0% of 84 terms\r-cfpd: 100.0% of 84 terms\n");
  EXPECT_DOUBLE_EQ(p.done, e.seconds);
}

}  // namespace
