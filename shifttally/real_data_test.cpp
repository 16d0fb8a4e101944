// Harvests the real NMR-STAR 2.1 and 3.x entries of the shared BMRB collection and checks what
// a scientist would expect of the statistics, whatever the exact numbers. Skipped when the
// collection is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "covariance.h"
#include "harvest.h"
#include "statistics.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string nmrstar2 = std::string(SHARED_BMRB_DIR) + "/nmrstar2";
const std::string nmrstar3 = std::string(SHARED_BMRB_DIR) + "/nmrstar3";

// Backbone atoms of every amino acid, and a few side-chain atoms.
std::string broad_atom_list() {
  std::string list;
  for (const char* res : AA3) {
    const std::string r = res;
    list += r + " H H\n";
    list += r == "GLY" ? "GLY HA2 H\nGLY HA3 H\n" : r + " HA H\n";
    list += r + " C C\n" + r + " CA C\n";
    if (r != "GLY") list += r + " CB C\n";
    list += r + " N N\n";
  }
  return list;
}

TallyData harvest_files(const std::vector<std::string>& names, TallyParams& params,
                        const std::string& folder = nmrstar2) {
  params = params_with_atoms(broad_atom_list());
  params.pcc = 1;
  params.BMRB_dir = folder;
  TallyData data = data_for(params);
  std::string list;
  for (const std::string& n : names) list += n + "\n";
  FILE* fp = fmemopen(list.data(), list.size(), "r");
  testing::internal::CaptureStderr();  // strange-shift warnings of the real entries
  get_data(data, params, fp);
  testing::internal::GetCapturedStderr();
  std::fclose(fp);
  compute_stats(data);
  compute_covariances(data, params);
  calculate_correlation_coefficients(data);
  return data;
}

// Harvests every entry of folder and checks the statistics' invariants; returns the number of
// stored shifts.
long check_statistics_of_folder(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  TallyParams params;
  TallyData data = harvest_files(names, params, folder);

  long stored_total = 0;
  for (int d = 0; d < data.desc_count; ++d) {
    const std::string& desc = data.atom_desc[d];
    const int n = data.res_count[data.cs_res[d]];
    EXPECT_EQ(data.cs_count[d] + data.cs_missing[d], n) << desc;
    EXPECT_GE(data.cs_count[d], static_cast<int>(data.cs_val[d].size())) << desc;
    stored_total += static_cast<long>(data.cs_val[d].size());
    for (std::size_t k = 1; k < data.cs_val[d].size(); ++k)
      EXPECT_LT(data.cs_val[d][k - 1].instance, data.cs_val[d][k].instance) << desc;
    if (!data.cs_val[d].empty()) {
      EXPECT_LT(data.cs_val[d].back().instance, n) << desc;
    }
    if (data.cs_count[d] == 0) continue;
    EXPECT_GE(data.cs_min[d], shift_min) << desc;
    EXPECT_LE(data.cs_max[d], shift_max) << desc;
    EXPECT_LE(data.cs_min[d], data.cs_mean[d] + 1e-3f) << desc;
    EXPECT_GE(data.cs_max[d] + 1e-3f, data.cs_mean[d]) << desc;
    EXPECT_GE(data.cs_stdev[d], 0.0f) << desc;
  }

  int blocks = 0;
  std::vector<ShiftPair> common;
  for (int c = 0; c < aa_count; ++c) {
    if (data.res_count[c] == 0) continue;
    ++blocks;
    const CovarianceBlock& b = data.cdata[c];
    const int first = residue_descriptions(data, c).first;
    for (int r = 0; r < b.dim; ++r) {
      EXPECT_GE(b.cov[r][r], 0.0f) << AA3[c];
      for (int k = 0; k < b.dim; ++k) {
        EXPECT_EQ(b.cov[r][k], b.cov[k][r]) << AA3[c] << " " << r << " " << k;
        EXPECT_EQ(b.cor_coef[r][k], b.cor_coef[k][r]) << AA3[c] << " " << r << " " << k;
        if (k == r) continue;
        EXPECT_LE(std::fabs(b.cor_coef[r][k]), 1.0f + 1e-5f) << AA3[c] << " " << r << " " << k;
        // The diagonal is at least the variance of the atom over its common instances with any
        // other atom (computed here plainly in double).
        common_shifts(data.cs_val[first + r], data.cs_val[first + k], common);
        if (common.size() < 2) continue;
        double mean = 0, ssd = 0;
        for (const ShiftPair& p : common) mean += p.a;
        mean /= static_cast<double>(common.size());
        for (const ShiftPair& p : common) ssd += (p.a - mean) * (p.a - mean);
        const double variance = ssd / static_cast<double>(common.size() - 1);
        EXPECT_GE(b.cov[r][r], variance * (1 - 1e-5)) << AA3[c] << " " << r << " " << k;
      }
    }
  }
  EXPECT_EQ(blocks, 20);
  return stored_total;
}

TEST(RealData, StatisticsOfAllNmrStar2EntriesAreConsistent) {
  if (!fs::is_directory(nmrstar2)) GTEST_SKIP() << "shared BMRB entries absent: " << nmrstar2;
  EXPECT_GT(check_statistics_of_folder(nmrstar2), 50000);  // about 127,000 shift rows in all
}

TEST(RealData, StatisticsOfAllNmrStar3EntriesAreConsistent) {
  // Lists of several MB, 33 shift lists in one entry, CRLF line ends, shift-list excerpts
  // without a data block, complexes of several molecules.
  if (!fs::is_directory(nmrstar3)) GTEST_SKIP() << "shared BMRB entries absent: " << nmrstar3;
  EXPECT_GT(check_statistics_of_folder(nmrstar3), 30000);
}

// Shift rows of label/atom inside the chemical-shift loops of a 2.1 file, counted plainly:
// the label and atom are the tokens just before the atom type H/C/N that precedes the value.
int count_rows(const std::string& path, const std::string& label, const std::string& atom) {
  std::ifstream in(path);
  std::string line;
  bool in_loop = false;
  int count = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    if (w.empty()) continue;
    if (w[0].starts_with("_Chem_shift_ambiguity_code"))
      in_loop = true;
    else if (w[0] == "stop_")
      in_loop = false;
    else if (in_loop && w.size() >= 7 && w[3] == label && w[4] == atom)
      ++count;
  }
  return count;
}

TEST(RealData, EntriesWithUnknownAuthorNumbersContribute) {
  if (!fs::is_directory(nmrstar2)) GTEST_SKIP() << "shared BMRB entries absent: " << nmrstar2;
  // In these entries every row's author residue number is "." (4141) or the author column
  // stands second (4974, 5844); the rows used to be dropped without a word.
  for (const char* name : {"bmr4141.str", "bmr4974.str", "bmr5844.str"}) {
    TallyParams params;
    TallyData data = harvest_files({name}, params);
    int rows_ala_ha = 0, rows_leu_n = 0;
    for (int d = 0; d < data.desc_count; ++d) {
      if (data.atom_desc[d] == "ALA HA H") rows_ala_ha = data.cs_count[d];
      if (data.atom_desc[d] == "LEU N N") rows_leu_n = data.cs_count[d];
    }
    EXPECT_EQ(rows_ala_ha, count_rows(nmrstar2 + "/" + name, "ALA", "HA")) << name;
    EXPECT_EQ(rows_leu_n, count_rows(nmrstar2 + "/" + name, "LEU", "N")) << name;
    EXPECT_GT(rows_ala_ha + rows_leu_n, 0) << name;
  }
}

}  // namespace
