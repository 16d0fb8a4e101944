// The program's run: usage, missing and unreadable entries, and a whole small conversion.
#include "converter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "coilkit.h"
#include "test_support.h"

namespace {

// Builds a null-terminated argv like main's; argc counts the arguments without the null. The
// const_cast is needed only because run_starsheet takes char**.
int run(std::initializer_list<const char*> args) {
  std::vector<char*> argv;
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  return run_starsheet(static_cast<int>(args.size()), argv.data());
}

// With argc 1, run_starsheet writes the usage text for argv[0] and returns before init_coilkit, so
// neither errout.tmp nor coilset.rc is created. The text opens with a newline, 59 underscores and
// a blank, and ends with an empty line.
TEST(Converter, WithoutArgumentPrintsUsageAndStartsNothing) {
  ScratchDir dir;
  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"./starsheet"}), 0);
  std::string usage = testing::internal::GetCapturedStdout();
  EXPECT_EQ(usage.substr(0, 61), "\n" + std::string(59, '_') + " ");
  EXPECT_NE(
      usage.find("\n./starsheet -     Utility to convert  BMRB file to  chem. shifts table ;\n"
                 "\nUSAGE:   ./starsheet bmrbfile > outfile \n\n"
                 "bmrbfile - file taken from BMRB \n"
                 "BMRB = BioMagResBank\n\n\n----------\n"),
      std::string::npos);
  EXPECT_EQ(usage.substr(usage.size() - 2), "\n\n");
  EXPECT_FALSE(std::filesystem::exists("errout.tmp"));
  EXPECT_FALSE(std::filesystem::exists("coilset.rc"));
}

// Only argv[1] is used, so "ignored" changes nothing. The library starts, opening the entry fails,
// and the run closes the library and returns 255. The open failure is recorded only in errout.tmp,
// after the start-up lines and a blank line.
TEST(Converter, MissingEntryEndsWith255AndOnlyTheLibraryMessage) {
  ScratchDir dir;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"starsheet", "missing.str", "ignored"}), 255);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::string diagnostics = read_file("errout.tmp");
  const std::string tail = "end of  init_coilkit()\n\n(error) no file 'missing.str' 'r'\n";
  ASSERT_GE(diagnostics.size(), tail.size());
  EXPECT_EQ(diagnostics.substr(diagnostics.size() - tail.size()), tail);
  EXPECT_EQ(errout, nullptr);  // the library was closed
}

// A directory opens for reading, but reading it fails. convert_entry returns unreadable and writes
// nothing to stdout. The errno saved before fclose supplies the message, and the status is 1.
TEST(Converter, UnreadableEntryIsAFailureNotAnEmptyTable) {
  ScratchDir dir;
  std::filesystem::create_directory("entry.str");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"starsheet", "entry.str"}), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "starsheet: cannot read 'entry.str': Is a directory\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(StartedLibrary, ConvertsAWholeEntry) {
  const std::string entry =
      "data_9\n"
      "#comment of the entry\n"
      "   _Entry_title\n"
      ";\n"
      "Tiny\n"
      ";\n"
      "save_assigned_chemical_shifts_one\n"
      "   loop_\n"
      "      _Chem_shift_ambiguity_code\n"
      "\n"
      "     1 1 MET HA  H   4.35 0.02 1\n"
      "     2 1 MET CA  C  55.20 0.2  1\n"
      "     3 2 GLY HA2 H   3.96 0.02 2\n"
      "     4 2 GLY HA3 H   3.90 0.02 2\n"
      "     5 2 GLY CA  C  45.10 0.2  1\n"
      "     6 3 HOH H1  H   4.70 0.02 .\n"
      "   stop_\n";
  // fmemopen gives a FILE over the entry string, so convert_entry reads it exactly as it would
  // read a file.
  FILE* in = fmemopen(const_cast<char*>(entry.data()), entry.size(), "r");
  MemoryStream out;
  EXPECT_EQ(convert_entry(in, "entry.str", out.fp), Conversion::done);
  std::fclose(in);
  // Two residues: threshold 0, every tallied name is a column; HA2 and HA3 join HA.
  EXPECT_EQ(out.text(),
            "#Tiny\n#;\n"
            "ResNum\tCA\tHA\tHA2\tHA3\tOthers\n"
            "M1  \t55.20\t4.350\t-\t-\t\n"
            "G2  \t45.10\t3.960,3.900\t-\t-\t\n");
  // errout gains the entry's "#" comment line, then one [name,count] line per tallied name in name
  // order, then an echo of each shift row. The HOH row appears in neither the tally, the echo nor
  // the table.
  EXPECT_EQ(new_errout(),
            "#comment of the entry\n"
            "#  [CA,2]  \n#  [HA,1]  \n#  [HA2,1]  \n#  [HA3,1]  \n"
            "1    1    MET  HA    12H      4.350  1\n"
            "2    1    MET  CA    12C     55.200  1\n"
            "3    2    GLY  HA2    6H      3.960  2\n"
            "4    2    GLY  HA3    6H      3.900  2\n"
            "5    2    GLY  CA     6C     45.100  1\n");
}

}  // namespace
