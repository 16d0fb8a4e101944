#include "statistics.h"

#include <gtest/gtest.h>

#include "harvest.h"
#include "test_support.h"

namespace {

// The table rows (without the header) that the run's statistics file would hold.
std::string table_for(const std::string& atoms, const std::string& entry, int gan = 0) {
  TallyParams params = params_with_atoms(atoms, gan);
  params.out_fname = temp_dir() + "/shifttally_stats.out";
  testing::internal::CaptureStdout();
  TallyData data = data_for(params);
  testing::internal::GetCapturedStdout();
  harvest_text(data, params, entry);
  compute_stats(data);
  OutputFile out;
  print_stats(data, params, out);
  EXPECT_TRUE(output_commit(out));
  const std::string file = read_file(params.out_fname);
  const std::string header =
      "Amino   Atom    Atom     Number     Minimum     Maximum    Average    Standard    "
      "Missing   Percentage\nAcid    Name    Type    of Shifts    Shift       Shift      Shift  "
      "   Deviation   Shifts     Missing\n\n";
  EXPECT_EQ(file.substr(0, header.size()), header);
  return file.substr(header.size());
}

TEST(Statistics, TwoShiftsGiveTheSampleDeviation) {
  EXPECT_EQ(table_for("ALA HA H\n", loop("1 1 ALA HA H 1.0 1\n2 2 ALA HA H 3.0 1\n")),
            "ALA     HA       H        2         1.0000      3.0000     2.0000     1.4142       0 "
            "        0.0000\n");
}

TEST(Statistics, MissingShiftsAndResiduesThatNeverOccurred) {
  // Four ALA instances (residue 5 has only an unlisted atom and is none): CB in three of them,
  // a single HA and a single CA shift, HB never observed; GLY never occurred.
  const std::string rows =
      "1 1 ALA CB C 19.0 1\n2 1 ALA HA H 4.5 1\n3 2 ALA CB C 18.0 1\n4 3 ALA CB C 20.0 1\n"
      "5 4 ALA CA C 52.0 1\n6 5 ALA N N 120.0 1\n";
  EXPECT_EQ(table_for("ALA HA H\nALA HB H\nALA CB C\nALA CA C\nGLY CA C\n", loop(rows)),
            "ALA     HA       H        1         4.5000      4.5000     4.5000     0.0000       3 "
            "       75.0000\n"
            "ALA     HB       H        0         0.0000      0.0000     0.0000     0.0000       4 "
            "      100.0000\n"
            "ALA     CB       C        3        18.0000     20.0000    19.0000     1.0000       1 "
            "       25.0000\n"
            "ALA     CA       C        1        52.0000     52.0000    52.0000     0.0000       3 "
            "       75.0000\n"
            "GLY     CA       C        0         0.0000      0.0000     0.0000     0.0000       0 "
            "        0.0000\n");
}

TEST(Statistics, GroupedNamesCountRowsButStoreOneShiftPerInstance) {
  // HB2 1.5 and HB3 1.7 in the only ALA residue: two rows, one stored shift (1.7), mean of
  // the rows 1.6, deviation sqrt((1.7 - 1.6)^2 / 1) = 0.1, missing 1 - 2 = -1.
  EXPECT_EQ(
      table_for("ALA HB2 H\nALA HB3 H\n", loop("1 1 ALA HB2 H 1.5 1\n2 1 ALA HB3 H 1.7 1\n"), 1),
      "ALA     HB       H        2         1.7000      1.7000     1.6000     0.1000       -1"
      "     -100.0000\n");
}

TEST(Statistics, RunningSumIsSinglePrecision) {
  // 67108 shifts of 250 and one of 216 bring the float sum to exactly 2^24 = 16777216, where
  // adding 1.0 no longer changes it (a tie, rounded to even). After 1000 shifts of 1.0 the mean
  // is float(16777216 / 68109) = 246.3289; an exact sum would give 246.3436.
  std::string rows;
  int id = 0;
  auto add = [&](const char* shift, int times) {
    for (int i = 0; i < times; ++i, ++id)
      rows += std::to_string(id) + " " + std::to_string(id) + " ALA CB C " + shift + " 1\n";
  };
  add("250.0", 67108);
  add("216.0", 1);
  add("1.0", 1000);
  const std::string table = table_for("ALA CB C\n", loop(rows));
  EXPECT_EQ(table.substr(0, 65),
            "ALA     CB       C        68109     1.0000    250.0000   246.3289");
}

TEST(Statistics, MissingPercentage) {
  EXPECT_EQ(missing_percentage(0, 0), 0.0f);
  EXPECT_EQ(missing_percentage(3, 1), 25.0f);
  EXPECT_EQ(missing_percentage(2, -1), -100.0f);
  EXPECT_EQ(missing_percentage(2, 1), 33.333332061767578125f);  // float(100 / 3)
}

TEST(StatisticsDeathTest, UnwritableOutputNamesPrintStats) {
  TallyParams params = params_with_atoms("ALA HA H\n");
  params.out_fname = "/nonexistent/dir/stats.out";
  TallyData data = data_for(params);
  harvest_text(data, params, "");
  compute_stats(data);
  OutputFile out;
  EXPECT_EXIT(print_stats(data, params, out), testing::ExitedWithCode(1),
              "^shifttally: at line [0-9]+ in print_stats\nUnable to open file "
              "'/nonexistent/dir/stats.out'\n$");
}

}  // namespace
