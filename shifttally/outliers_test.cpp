#include "outliers.h"

#include <gtest/gtest.h>

#include <string>

#include "statistics.h"

namespace {

// One description (ALA CB C) whose residue instances 0.. hold the given shifts.
TallyData one_atom(const std::vector<float>& values) {
  TallyData data;
  data.desc_count = 1;
  data.atom_desc = {"ALA CB C"};
  data.cs_res = {0};
  data.res_count.assign(20, 0);
  data.res_count[0] = static_cast<int>(values.size());
  data.cs_val.resize(1);
  float sum = 0.0f;
  for (std::size_t i = 0; i < values.size(); ++i) {
    data.cs_val[0].push_back({static_cast<int>(i), values[i]});
    sum += values[i];
  }
  data.cs_mean = {sum};
  data.cs_count = {static_cast<int>(values.size())};
  return data;
}

std::vector<float> kept(const TallyData& data) {
  std::vector<float> values;
  for (const InstanceShift& s : data.cs_val[0]) values.push_back(s.value);
  return values;
}

TEST(Outliers, OneGrossErrorIsDroppedAndTheRestKept) {
  // Mean 13.333, deviation 8.17: 30 lies 16.7 from the mean, beyond 2 deviations (16.3);
  // without it the mean is 10.0 and the deviation 0.158, and every shift lies within 0.32.
  TallyData data = one_atom({10.0f, 10.1f, 9.9f, 10.2f, 9.8f, 30.0f});
  EXPECT_EQ(drop_outliers(data, 2.0, 0), 1);
  EXPECT_EQ(kept(data), (std::vector<float>{10.0f, 10.1f, 9.9f, 10.2f, 9.8f}));
  compute_stats(data);
  EXPECT_EQ(data.cs_count[0], 5);
  EXPECT_EQ(data.cs_missing[0], 1);  // the dropped shift counts as missing
  EXPECT_NEAR(data.cs_mean[0], 10.0f, 1e-5);
}

TEST(Outliers, DroppingIsRepeatedUntilNothingMoreGoes) {
  // Pass 1 (K = 3): mean 8.42, deviation 28.8, so 100 goes (91.6 > 86.5) but 1 stays. Pass 2:
  // mean 0.0909, deviation 0.3015, so 1 goes (0.909 > 0.9045). Pass 3: all zero, deviation 0.
  std::vector<float> values(10, 0.0f);
  values.push_back(1.0f);
  values.push_back(100.0f);
  TallyData data = one_atom(values);
  testing::internal::CaptureStdout();
  EXPECT_EQ(drop_outliers(data, 3.0, 3), 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Outliers: 2 shift(s) of 'ALA CB C' dropped (further than 3 standard deviations "
            "from the mean).\n");
  EXPECT_EQ(kept(data), std::vector<float>(10, 0.0f));
}

TEST(Outliers, TwoOrFewerShiftsAndEqualShiftsNeverGo) {
  // With two shifts each lies 0.71 deviations from their mean, whatever they are.
  TallyData two = one_atom({1.0f, 200.0f});
  EXPECT_EQ(drop_outliers(two, 0.5, 2), 2);  // a K below 0.71 drops both...
  TallyData two_k1 = one_atom({1.0f, 200.0f});
  EXPECT_EQ(drop_outliers(two_k1, 1.0, 2), 0);  // ...but never at K >= 0.71
  TallyData equal = one_atom({5.0f, 5.0f, 5.0f});
  EXPECT_EQ(drop_outliers(equal, 0.1, 2), 0);
  TallyData none = one_atom({});
  EXPECT_EQ(drop_outliers(none, 1.0, 2), 0);
}

}  // namespace
