/*
 * Tests read_stats by writing an atom list and a statistics text to temporary files, running
 * read_cs_to_analyse and then read_stats on them through load, and checking the resulting class
 * statistics, the warnings on stderr, or the InputError message. Rows and covariance blocks are
 * built with the same format strings and header as the statistics files, so each test controls
 * only the values. Refused inputs are gathered in one table of cases whose expected messages name
 * the temporary paths through placeholders.
 */
#include "stats_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "atom_classes.h"
#include "atom_list.h"
#include "input_error.h"
#include "stats_format.h"
#include "test_files.h"

namespace {

// One table row with fixed counts of 10 shifts and 1 missing. The percentage pct is read back as a
// fraction: 10.0 gives miss 0.1 and 100.0 gives 1.0.
std::string row(const char* res, const char* atom, char type, double mean, double sd, double pct) {
  return format_text(STATS_ROW_FORMAT, res, atom, type, 10, mean - 1, mean + 1, mean, sd, 1, pct);
}

// A covariance block whose element (i, j) is base + 10 i + j, so each value tells its place.
std::string block(const char* res, int dim, double base) {
  // With dim 2 and base 1000 the lines are "1000 1001" and "1010 1011", so a value that lands in a
  // matrix shows which table row and column it came from.
  std::string out = format_text(STATS_COV_OPEN, res, 10, dim);
  for (int i = 0; i < dim; ++i) {
    for (int j = 0; j < dim; ++j) out += format_text(STATS_COV_VALUE, base + 10 * i + j);
    out += "\n";
  }
  return out + stats_cov_close;
}

// Keeps the paths so that the expected messages, which name both files, can be built after load.
struct Loaded {
  std::string atoms_path, stats_path;
  ClassifierData data;
};

// read_cs_to_analyse must run first, because read_stats needs the selected atoms and their
// classes.
void load(Loaded& l, const std::string& atoms, const std::string& stats,
          bool needs_covariance = true) {
  l.atoms_path = write_temp_file("stats_atoms.in", atoms);
  l.stats_path = write_temp_file("stats.out", stats);
  const ClassFiles files{"common_test", l.atoms_path.c_str(), l.stats_path.c_str(),
                         needs_covariance};
  read_cs_to_analyse(files, l.data);
  read_stats(files, l.data);
}

const std::string header = std::string(stats_header_line1) + stats_header_line2;

// ALA's table rows are HA, HB, CA, N at indices 0 to 3. Only HA and CA are in the atom list, so
// HB, N and the comment line are skipped, and matrix indices 0 and 2 map to class indices 0 and 1.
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
  // ALA N has a row but is not in the atom list, so it is not counted.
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
  // GLY HA2 was written with 100 percent missing.
  EXPECT_EQ(gly.miss[0], 1.0);
  // GLY N is in the list but has no row, so only two atoms are counted.
  EXPECT_EQ(gly.H_num + gly.C_num + gly.N_num, 2);
  // CA is row 2 of GLY's table and HA2 is row 0, so the value is 2000 + 10 * 2 + 0.
  EXPECT_EQ(gly.cov[1][0], 2020);
  // GLY N has no row: defined zeros, and its matrix line and column stay 0.
  EXPECT_EQ(gly.mean[2], 0.0);
  EXPECT_EQ(gly.std_dev[2], 0.0);
  EXPECT_EQ(gly.cov[2][2], 0.0);
  EXPECT_EQ(gly.cov[0][2], 0.0);
  EXPECT_EQ(ala.cov_missing + gly.cov_missing, 0);
}

// Said only to a caller that scores covariances; marked either way.
TEST(StatsReader, ClassWithRowsButNoBlockIsReportedAndMarked) {
  // Both settings mark GLY cov_missing; only needs_covariance true also writes the warning.
  for (const bool needs_covariance : {true, false}) {
    Loaded l;
    testing::internal::CaptureStderr();
    load(l, "ALA HA H\nGLY HA2 H\n",
         header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) + row("GLY", "HA2", 'H', 0.0, 0.0, 0.0) +
             block("ALA", 1, 0.16),
         needs_covariance);
    const std::string warning = "Warning: no covariance block for amino acid 'GLY' in stat file '" +
                                l.stats_path + "'; its MVND probabilities are 0.\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), needs_covariance ? warning : "");
    EXPECT_EQ(l.data.sdata[0].cov_missing, 0);
    EXPECT_EQ(l.data.sdata[1].cov_missing, 1);
    // A standard deviation of 0 is accepted, as the refused cases allow 0 or more.
    EXPECT_EQ(l.data.sdata[1].std_dev[0], 0.0);
  }
}

// The statistics file holds rows only for GLY, which the atom list does not select.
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

// The statistics of one class as one text: per atom index its type, mean, deviation and
// missing fraction, then the matrix.
std::string class_to_string(const ResidueStats& r) {
  // Atoms without a row keep atom_type 0 and are shown as '-'; %g prints 0.05 for 5 percent.
  std::string s = format_text("H%d C%d N%d |", r.H_num, r.C_num, r.N_num);
  for (int i = 0; i < r.atom_num; ++i)
    s += format_text(" %c %g %g %g;", r.atom_type[i] ? r.atom_type[i] : '-', r.mean[i],
                     r.std_dev[i], r.miss[i]);
  for (int i = 0; i < r.atom_num; ++i) {
    s += " [";
    for (int j = 0; j < r.atom_num; ++j) s += format_text(" %g", r.cov[i][j]);
    s += " ]";
  }
  return s;
}

TEST(StatsReader, RowsAndMatrixLinesArePlacedByAtomWhateverTheirOrder) {
  // ALA's three atoms in atom list order, then the same rows and matrix in another order: the
  // covariance between HA and CA (3.0) lands between HA and CA both times.
  const std::string atoms = "ALA HA H\nALA CA C\nALA N N\n";
  const std::string in_list_order = header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) +
                                    row("ALA", "CA", 'C', 52.5, 2.0, 10.0) +
                                    row("ALA", "N", 'N', 123.0, 3.5, 0.0) +
                                    "<cov res=\"ALA\" num=\"9\" dim=\"3\">\n"
                                    "0.16 3.0 0.5\n3.0 4.0 0.7\n0.5 0.7 12.25\n</cov>\n";
  const std::string reordered = header + row("ALA", "N", 'N', 123.0, 3.5, 0.0) +
                                row("ALA", "CA", 'C', 52.5, 2.0, 10.0) +
                                row("ALA", "HA", 'H', 4.3, 0.4, 5.0) +
                                "<cov res=\"ALA\" num=\"9\" dim=\"3\">\n"
                                "12.25 0.7 0.5\n0.7 4.0 3.0\n0.5 3.0 0.16\n</cov>\n";
  const std::string expected =
      "H1 C1 N1 | H 4.3 0.4 0.05; C 52.5 2 0.1; N 123 3.5 0; [ 0.16 3 0.5 ] [ 3 4 0.7 ] "
      "[ 0.5 0.7 12.25 ]";
  Loaded a;
  load(a, atoms, in_list_order);
  EXPECT_EQ(class_to_string(a.data.sdata[0]), expected);
  Loaded b;
  load(b, atoms, reordered);
  EXPECT_EQ(class_to_string(b.data.sdata[0]), expected);
  // The same atoms listed N, CA, HA: the engines still find H first, then C, then N.
  Loaded c;
  // The atom list gives N first, yet the expected string still puts H at index 0, C at 1 and N at
  // 2, so class indices follow the atom type and not the list order.
  load(c, "ALA N N\nALA CA C\nALA HA H\n", reordered);
  EXPECT_EQ(class_to_string(c.data.sdata[0]), expected);
}

// The expected string shows HB at index 2 with zeros, and HA and CA at 0 and 1 with their values.
TEST(StatsReader, AtomsWithoutARowComeLastAndAreNamed) {
  // HB has no row: without the move, the engines would take its zeros as ALA's second H...
  // here as its C, since the class has one H with a row.
  Loaded l;
  testing::internal::CaptureStderr();
  load(l, "ALA HA H\nALA HB H\nALA CA C\n",
       header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) + row("ALA", "CA", 'C', 52.5, 2.0, 10.0) +
           "<cov res=\"ALA\" num=\"9\" dim=\"2\">\n0.16 3.0\n3.0 4.0\n</cov>\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: atom 'ALA HB H' of '" + l.atoms_path +
                                                        "' has no row in stat file '" +
                                                        l.stats_path + "'; it is left out.\n");
  EXPECT_EQ(class_to_string(l.data.sdata[0]),
            "H1 C1 N0 | H 4.3 0.4 0.05; C 52.5 2 0.1; - 0 0 0; [ 0.16 3 0 ] [ 3 4 0 ] [ 0 0 0 ]");
  // HB, the second line of the atom list, now has index 2, and CA has moved to 1.
  EXPECT_EQ(*registry_find(class_registry(), "ALA HB H"), 2);
  EXPECT_EQ(*registry_find(class_registry(), "ALA CA C"), 1);
}

// Every newline of the file becomes "\r\n", and the result must be the same as for the plain file.
TEST(StatsReader, CarriageReturnsAreBlanks) {
  Loaded l;
  std::string crlf;
  for (char ch : header + row("ALA", "HA", 'H', 4.3, 0.4, 5.0) + block("ALA", 1, 0.16)) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  load(l, "ALA HA H\n", crlf);
  EXPECT_EQ(class_to_string(l.data.sdata[0]), "H1 C0 N0 | H 4.3 0.4 0.05; [ 0.16 ]");
}

// Each case is loaded with the atom list ALA HA, ALA CB and GLY HA2, so ALA has two rows in any
// full table.
TEST(StatsReader, FilesThatWouldBeMisreadAreRefused) {
  const std::string ha = row("ALA", "HA", 'H', 4.3, 0.4, 5.0);
  const std::string cb = row("ALA", "CB", 'C', 19.0, 1.5, 5.0);
  const std::string gly = row("GLY", "HA2", 'H', 3.9, 0.3, 0.0);
  struct Case {
    const char* name;
    std::string stats;
    // Only some messages name the atom list, so '%' is optional and '@' always appears.
    std::string message;  // @ for the statistics file, % for the atom list
  } cases[] = {
      {"only the header", header, "Error: stat file '@' holds no row for the atoms of '%'.\n"},
      {"a README", "This is not\na statistics file\nat all.\n",
       "Error: stat file '@' holds no row for the atoms of '%'.\n"},
      {"binary data", std::string("\177ELF\0\x02\n\0\0\xff\n\x01\n", 12),
       "Error: stat file '@' holds no row for the atoms of '%'.\n"},
      {"nan mean", header + row("ALA", "HA", 'H', NAN, 0.4, 5.0),
       "Error: the average shift of 'ALA HA H' in stat file '@' line 4 is not a finite number.\n"},
      {"1e400 mean", header + "ALA HA H 10 1 2 1e400 0.4 1 5.0\n",
       "Error: the average shift of 'ALA HA H' in stat file '@' line 4 is not a finite number.\n"},
      {"negative deviation", header + row("ALA", "HA", 'H', 4.3, -0.4, 5.0),
       "Error: the standard deviation of 'ALA HA H' in stat file '@' line 4 is not a finite "
       "number of 0 or more.\n"},
      {"infinite deviation", header + "ALA HA H 10 1 2 4.3 inf 1 5.0\n",
       "Error: the standard deviation of 'ALA HA H' in stat file '@' line 4 is not a finite "
       "number of 0 or more.\n"},
      {"percentage above 100", header + row("ALA", "HA", 'H', 4.3, 0.4, 100.5),
       "Error: the percentage missing of 'ALA HA H' in stat file '@' line 4 is not between 0 "
       "and 100.\n"},
      {"negative percentage", header + row("ALA", "HA", 'H', 4.3, 0.4, -1.0),
       "Error: the percentage missing of 'ALA HA H' in stat file '@' line 4 is not between 0 "
       "and 100.\n"},
      {"negative count", header + "ALA HA H -500 1 2 4.3 0.4 1 5.0\n",
       "Error: the shift counts of 'ALA HA H' in stat file '@' line 4 are not counts (-500 "
       "shifts, 1 missing).\n"},
      {"counts beyond an int", header + "ALA HA H 2147483647 1 2 4.3 0.4 6 5.0\n",
       "Error: the shift counts of 'ALA HA H' in stat file '@' line 4 are not counts (2147483647 "
       "shifts, 6 missing).\n"},
      {"a residue's rows apart", header + ha + gly + cb,
       "Error: the rows of amino acid 'ALA' in stat file '@' are not together (line 6).\n"},
      {"block with fewer lines than dim",
       header + ha + cb + "<cov res=\"ALA\" num=\"9\" dim=\"2\">\n0.16 3.0\n</cov>\n",
       "Error: covariance block of 'ALA' in stat file '@' line 6 holds 1 lines, dim is 2.\n"},
      {"block with more lines than dim",
       header + ha + cb + "<cov res=\"ALA\" num=\"9\" dim=\"2\">\n1 0\n0 1\n0 0\n</cov>\n",
       "Error: covariance block of 'ALA' in stat file '@' line 6 holds 3 lines, dim is 2.\n"},
      {"line with more values than dim",
       header + ha + cb + "<cov res=\"ALA\" num=\"9\" dim=\"2\">\n1 0 5\n0 1\n</cov>\n",
       "Error: covariance line of 'ALA' in stat file '@' line 7 holds 3 values, dim is 2.\n"},
      {"dim unlike the table", header + ha + cb + block("ALA", 1, 0.16),
       "Error: covariance block of 'ALA' in stat file '@' line 6 has dim 1, but the table has 2 "
       "rows for it.\n"},
      {"nan covariance", header + ha + "<cov res=\"ALA\" num=\"9\" dim=\"1\">\nnan\n</cov>\n",
       "Error: 'nan' is not a number in covariance block of 'ALA' in stat file '@' line 6.\n"},
  };
  // A fresh Loaded for every case keeps one case's data from reaching the next.
  for (const Case& c : cases) {
    Loaded l;
    std::string message;
    // stderr is captured and dropped so that warnings such as missing covariance blocks do not mix
    // with the test output.
    testing::internal::CaptureStderr();
    try {
      load(l, "ALA HA H\nALA CB C\nGLY HA2 H\n", c.stats);
    } catch (const InputError& refused) {
      message = refused.message;
    }
    testing::internal::GetCapturedStderr();
    std::string expected = c.message;
    // Each message has exactly one '@', so find always succeeds here.
    expected.replace(expected.find('@'), 1, l.stats_path);
    if (expected.find('%') != std::string::npos)
      expected.replace(expected.find('%'), 1, l.atoms_path);
    EXPECT_EQ(message, expected) << c.name;
  }
}

// The statistics path "/" names a directory. The message includes the system's error text in
// parentheses.
TEST(StatsReader, UnreadableFileIsAnError) {
  Loaded l;
  l.atoms_path = write_temp_file("stats_atoms.in", "ALA HA H\n");
  const ClassFiles files{"common_test", l.atoms_path.c_str(), "/"};
  read_cs_to_analyse(files, l.data);
  std::string message;
  try {
    read_stats(files, l.data);
  } catch (const InputError& refused) {
    message = refused.message;
  }
  EXPECT_EQ(message, "Error: unable to read file '/' (Is a directory).\n");
}

}  // namespace
