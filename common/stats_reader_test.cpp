#include "stats_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atom_classes.h"
#include "atom_list.h"
#include "stats_format.h"
#include "input_error.h"
#include "test_files.h"

namespace {

std::string row(const char* res, const char* atom, char type, double mean, double sd, double pct) {
  return format_text(STATS_ROW_FORMAT, res, atom, type, 10, mean - 1, mean + 1, mean, sd, 1, pct);
}

// A covariance block whose element (i, j) is base + 10 i + j, so each value tells its place.
std::string block(const char* res, int dim, double base) {
  std::string out = format_text(STATS_COV_OPEN, res, 10, dim);
  for (int i = 0; i < dim; ++i) {
    for (int j = 0; j < dim; ++j) out += format_text(STATS_COV_VALUE, base + 10 * i + j);
    out += "\n";
  }
  return out + stats_cov_close;
}

struct Loaded {
  std::string atoms_path, stats_path;
  ClassifierData data;
};

void load(Loaded& l, const std::string& atoms, const std::string& stats) {
  l.atoms_path = write_temp_file("stats_atoms.in", atoms);
  l.stats_path = write_temp_file("stats.out", stats);
  const ClassFiles files{"common_test", l.atoms_path.c_str(), l.stats_path.c_str()};
  read_cs_to_analyse(files, l.data);
  read_stats(files, l.data);
}

const std::string header = std::string(stats_header_line1) + stats_header_line2;

TEST(StatsReader, SelectedRowsAndTheirMatrixLinesAndColumnsAreKept) {
  Loaded l;
  load(l, "ALA HA H\nALA CA C\nGLY HA2 H\nGLY CA C\nGLY N N\n",
       header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) + row("ALA", "HB", 'H', 1.4, 0.3, 1.0) +
           "# a comment inside the table\n" + row("ALA", "CA", 'C', 52.5, 2.0, 10.0) +
           row("ALA", "N", 'N', 123.0, 3.5, 0.0) + row("GLY", "HA2", 'H', 3.9, 0.35, 100.0) +
           row("GLY", "HA3", 'H', 3.8, 0.36, 0.0) + row("GLY", "CA", 'C', 45.2, 1.2, 0.0) +
           block("ALA", 4, 1000) + block("GLY", 3, 2000) +
           // correlation blocks, as written with -pcc, are not read
           "<cor_coef res=\"ALA\" dim=\"4\">\n   1.0\n</cor_coef>\n");
  const ResidueStats& ala = l.data.sdata[0];
  EXPECT_EQ(ala.H_num, 1);
  EXPECT_EQ(ala.C_num, 1);
  EXPECT_EQ(ala.N_num, 0);
  EXPECT_EQ(ala.mean[1], 52.5);
  EXPECT_EQ(ala.std_dev[1], 2.0);
  EXPECT_EQ(ala.miss[1], 0.1);
  EXPECT_EQ(ala.atom_type[1], 'C');
  // Rows 0 and 2 of the ALA table were selected: elements (0,0) (0,2) (2,0) (2,2).
  EXPECT_EQ(ala.cov[0][0], 1000);
  EXPECT_EQ(ala.cov[0][1], 1002);
  EXPECT_EQ(ala.cov[1][0], 1020);
  EXPECT_EQ(ala.cov[1][1], 1022);
  const ResidueStats& gly = l.data.sdata[1];
  EXPECT_EQ(gly.miss[0], 1.0);
  EXPECT_EQ(gly.H_num + gly.C_num + gly.N_num, 2);
  EXPECT_EQ(gly.cov[1][0], 2020);
  // GLY N has no row: defined zeros, and its matrix line and column stay 0.
  EXPECT_EQ(gly.mean[2], 0.0);
  EXPECT_EQ(gly.std_dev[2], 0.0);
  EXPECT_EQ(gly.cov[2][2], 0.0);
  EXPECT_EQ(gly.cov[0][2], 0.0);
  EXPECT_EQ(ala.cov_missing + gly.cov_missing, 0);
}

TEST(StatsReader, ClassWithRowsButNoBlockIsReportedAndMarked) {
  Loaded l;
  testing::internal::CaptureStderr();
  load(l, "ALA HA H\nGLY HA2 H\n",
       header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) + row("GLY", "HA2", 'H', 0.0, 0.0, 0.0) +
           block("ALA", 1, 0.16));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: no covariance block for amino acid 'GLY' in stat file '" + l.stats_path +
                "'; its MVND probabilities are 0.\n");
  EXPECT_EQ(l.data.sdata[0].cov_missing, 0);
  EXPECT_EQ(l.data.sdata[1].cov_missing, 1);
  EXPECT_EQ(l.data.sdata[1].std_dev[0], 0.0);
}

TEST(StatsReader, HeaderOnlyFileLeavesEveryClassEmpty) {
  Loaded l;
  load(l, "ALA HA H\n", header);
  EXPECT_EQ(l.data.sdata[0].H_num, 0);
  EXPECT_EQ(l.data.sdata[0].cov_missing, 0);
}

TEST(StatsReader, ResidueWithRowsMustBeInTheAtomList) {
  Loaded l;
  std::string message;
  try {
    load(l, "ALA HA H\n", header + row("GLY", "HA2", 'H', 3.9, 0.3, 0.0));
  } catch (const InputError& refused) {
    message = refused.message;
  }
  EXPECT_EQ(message, "Error: amino acid 'GLY' in stat file '" + l.stats_path +
                         "' has not been selected in '" + l.atoms_path + "' file.\n");
}

}  // namespace
