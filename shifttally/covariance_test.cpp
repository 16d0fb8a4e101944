#include "covariance.h"

#include <gtest/gtest.h>

#include "harvest.h"
#include "statistics.h"
#include "test_support.h"

namespace {

const char atoms[] =
    "ALA HA H\nALA HB H\nALA CB C\nGLY HA2 H\nGLY CA C\nSER HA H\nSER CB C\nVAL HA H\n";

// ALA: HA 1, 2, 3 in instances 0-2; HB 10, 12 in instances 0-1; CB 5, 9, 7, 20 in 0-3.
// GLY: HA2 and CA share a single instance. SER: HA is 4.0 in both instances. VAL: one atom.
const char rows[] =
    "1 1 ALA HA H 1\n2 1 ALA HB H 10\n3 1 ALA CB C 5\n"
    "4 2 ALA HA H 2\n5 2 ALA HB H 12\n6 2 ALA CB C 9\n"
    "7 3 ALA HA H 3\n8 3 ALA CB C 7\n9 4 ALA CB C 20\n"
    "10 5 GLY HA2 H 3.9\n11 5 GLY CA C 45\n12 6 GLY HA2 H 4.0\n13 7 GLY CA C 46\n"
    "14 8 SER HA H 4.0\n15 8 SER CB C 60\n16 9 SER HA H 4.0\n17 9 SER CB C 62\n"
    "18 10 VAL HA H 4.1\n19 11 VAL HA H 4.2\n";

std::string blocks_after_table(const std::string& file) {
  const std::size_t start = file.find("<cov ");
  return start == std::string::npos ? "" : file.substr(start);
}

TEST(Covariance, PairsOverCommonInstancesWithTheLargestPairVarianceOnTheDiagonal) {
  TallyParams params = params_with_atoms(atoms);
  params.pcc = 1;
  params.out_fname = temp_dir() + "/shifttally_cov.out";
  TallyData data = data_for(params);
  harvest_text(data, params, loop(rows));
  compute_stats(data);
  OutputFile out;
  print_stats(data, params, out);
  compute_covariances(data, params);
  print_covariances(data, out);
  calculate_correlation_coefficients(data);
  print_correlation_coefficients(data, out);
  ASSERT_TRUE(output_commit(out));
  // ALA: var(HA) over the instances shared with CB is 1, over those shared with HB 0.5: the
  // diagonal keeps 1. var(CB) is 4 with HA (5, 9, 7) and 8 with HB (5, 9): it keeps 8. Its
  // correlation diagonal divides by its variance over all four shifts, 134.75 / 3.
  EXPECT_EQ(blocks_after_table(read_file(params.out_fname)),
            "<cov res=\"ALA\" num=\"4\" dim=\"3\">\n"
            "      1.0000000000      1.0000000000      1.0000000000\n"
            "      1.0000000000      2.0000000000      4.0000000000\n"
            "      1.0000000000      4.0000000000      8.0000000000\n"
            "</cov>\n"
            "<cov res=\"GLY\" num=\"3\" dim=\"2\">\n"
            "      0.0000000000      0.0000000000\n"
            "      0.0000000000      0.0000000000\n"
            "</cov>\n"
            "<cov res=\"SER\" num=\"2\" dim=\"2\">\n"
            "      0.0000000000      0.0000000000\n"
            "      0.0000000000      2.0000000000\n"
            "</cov>\n"
            "<cov res=\"VAL\" num=\"2\" dim=\"1\">\n"
            "      0.0000000000\n"
            "</cov>\n"
            "<cor_coef res=\"ALA\" dim=\"3\">\n"
            "                  HA        HB        CB\n"
            "        HA    1.0000    1.0000    0.5000\n"
            "        HB    1.0000    1.0000    1.0000\n"
            "        CB    0.5000    1.0000    0.1781\n"
            "</cor_coef>\n"
            "<cor_coef res=\"GLY\" dim=\"2\">\n"
            "                 HA2        CA\n"
            "       HA2    0.0000    0.0000\n"
            "        CA    0.0000    0.0000\n"
            "</cor_coef>\n"
            "<cor_coef res=\"SER\" dim=\"2\">\n"
            "                  HA        CB\n"
            "        HA    0.0000    0.0000\n"
            "        CB    0.0000    1.0000\n"
            "</cor_coef>\n"
            "<cor_coef res=\"VAL\" dim=\"1\">\n"
            "                  HA\n"
            "        HA    0.0000\n"
            "</cor_coef>\n");
  EXPECT_EQ(data.cdata[1].dim, 0);  // ARG never occurred: no block
}

TEST(Covariance, CommonShiftsMergeByInstance) {
  const std::vector<InstanceShift> a{{0, 1}, {2, 3}, {5, 6}, {9, 10}};
  const std::vector<InstanceShift> b{{1, 20}, {2, 30}, {9, 100}, {11, 120}};
  std::vector<ShiftPair> common;
  common_shifts(a, b, common);
  ASSERT_EQ(common.size(), 2u);
  EXPECT_EQ(common[0].a, 3.0f);
  EXPECT_EQ(common[0].b, 30.0f);
  EXPECT_EQ(common[1].a, 10.0f);
  EXPECT_EQ(common[1].b, 100.0f);
  common_shifts(a, {}, common);
  EXPECT_TRUE(common.empty());
}

TEST(Covariance, ProductsAreSummedInASinglePrecisionCell) {
  // a = b = (4096, then 4096 times -1): both means are 0, the products are 2^24 and then 4096
  // times 1. In a float cell each 1 is lost against 2^24 (a tie, rounded to even), so the
  // covariance is 2^24 / 4096 = 4096; an exact sum would give 4097. The pair variance, summed in
  // extended precision, is (4096^2 + 4096) / 4096 = 4097.
  std::vector<ShiftPair> common{{4096, 4096}};
  common.insert(common.end(), 4096, ShiftPair{-1, -1});
  const PairSpread s = pair_spread(common);
  EXPECT_EQ(s.m, 4097);
  EXPECT_EQ(s.mean_a, 0.0L);
  EXPECT_EQ(s.var_a, 4097.0L);
  EXPECT_EQ(pair_covariance(common, s), 4096.0f);
}

TEST(Covariance, PairSumsAreExtendedPrecision) {
  // 200 + 2^-50 needs 58 significant bits: kept by a long double sum (64), lost by a double
  // one (53). The pair mean is then exactly 100 + 2^-51.
  const std::vector<ShiftPair> common{{200.0f, 1.0f}, {0x1p-50f, 3.0f}};
  const PairSpread s = pair_spread(common);
  EXPECT_EQ(s.mean_a, 100.0L + 0x1p-51L);
  EXPECT_EQ(s.mean_b, 2.0L);
  EXPECT_EQ(s.var_b, 2.0L);
}

}  // namespace
