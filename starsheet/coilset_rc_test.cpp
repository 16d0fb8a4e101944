// The run-control file: created with its defaults, read by position, short rows reported.
#include "coilset_rc.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "coilkit.h"
#include "test_support.h"

namespace {

using Values = std::array<float, 8>;

// Collects the eight difference fields in coilset.rc's column order, so a whole row compares in
// one EXPECT_EQ.
Values differences(const XALA__TAB& r) {
  return {r.dN, r.dHn, r.dHa, r.dHb2, r.dHb3, r.dCO, r.dCa, r.dCb};
}

const Values zeros{};
const Values default_errors{0.05f, 0.01f, 0.03f, 0.03f, 0.03f, 0.20f, 0.20f, 0.20f};

// The exact text that start-up writes when coilset.rc is missing. Its last line has no newline.
const char* const default_file =
    "#atom N15  Hn    Ha    Hb2   Hb3   CO    Ca    Cb   \n"
    "rc    0.00 0.00  0.00  0.00  0.00  0.00  0.00  0.00 \n"
    "exper 0.00 0.00  0.00  0.00  0.00  0.00  0.00  0.00 \n"
    "err   0.05 0.01  0.03  0.03  0.03  0.20  0.20  0.20 ";

// Starts the library on a given coilset.rc (none when text is null) and returns what it
// wrote to errout.tmp between the shift listing and the "coilset.rc : read" line.
std::string start_with(const char* text) {
  // With text null, no coilset.rc exists, so start-up must create it from the defaults before
  // reading it.
  if (text) write_file("coilset.rc", text);
  EXPECT_EQ(init_coilkit(), 0);
  std::string all = errout_text();
  // Adding 19 skips the 19 characters of "RESLIB_TAB25 : set\n". What read_coilset reports on
  // errout lies between that line and "coilset.rc : read".
  std::size_t from = all.find("RESLIB_TAB25 : set\n") + 19;
  std::size_t to = all.find("coilset.rc : read\n");
  close_coilkit();
  return all.substr(from, to - from);
}

TEST(Coilset, MissingFileIsCreatedWithTheDefaultsAndRead) {
  ScratchDir dir;
  EXPECT_EQ(start_with(nullptr), "");
  EXPECT_EQ(read_file("coilset.rc"), default_file);  // last line without a newline
  EXPECT_EQ(differences(cs_ref_shifts), zeros);
  EXPECT_EQ(differences(cs_exper_shifts), zeros);
  EXPECT_EQ(differences(cs_error_shifts), default_errors);
  EXPECT_EQ(cs_ref_line, "rc    0.00 0.00  0.00  0.00  0.00  0.00  0.00  0.00 \n");
}

// Labels are never checked. The ninth word "extra" on the last row is ignored, because scan_row
// stops after eight values.
TEST(Coilset, RowsAreTakenByPositionWhateverTheirLabels) {
  ScratchDir dir;
  EXPECT_EQ(start_with("header\n"
                       "a 1 2 3 4 5 6 7 8\n"
                       "b -1 -2 -3 -4 -5 -6 -7 -8\n"
                       "c 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.25 extra\n"),
            "");
  EXPECT_EQ(differences(cs_ref_shifts), (Values{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(differences(cs_exper_shifts), (Values{-1, -2, -3, -4, -5, -6, -7, -8}));
  EXPECT_EQ(differences(cs_error_shifts), (Values{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25}));
}

// "rc 1.5 2.5" converts 3 items, fewer than 9, so it is reported. cs_ref_line keeps its newline,
// which therefore appears inside the quoted message. The six missing fields stay 0.
TEST(Coilset, ShortReferenceRowIsReportedAndKeepsTheRest) {
  ScratchDir dir;
  EXPECT_EQ(start_with("h\nrc 1.5 2.5\nexper 1 1 1 1 1 1 1 1\nerr 2 2 2 2 2 2 2 2\n"),
            "# something is wrong with the file 'coilset.rc' \n"
            "#on line 'rc 1.5 2.5\n' no 9 float items\n");
  EXPECT_EQ(differences(cs_ref_shifts), (Values{1.5, 2.5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(differences(cs_exper_shifts), (Values{1, 1, 1, 1, 1, 1, 1, 1}));
}

// Every read of an empty file fails, so all three rows scan as "" and convert nothing. Only the rc
// row is reported. The file opened, so it is not rewritten.
TEST(Coilset, EmptyFileIsReportedWithAnEmptyLine) {
  ScratchDir dir;
  EXPECT_EQ(start_with(""),
            "# something is wrong with the file 'coilset.rc' \n#on line '' no 9 float items\n");
  EXPECT_EQ(differences(cs_ref_shifts), zeros);
  EXPECT_EQ(differences(cs_exper_shifts), zeros);
  EXPECT_EQ(differences(cs_error_shifts), zeros);
  EXPECT_EQ(read_file("coilset.rc"), "");  // an existing file is never rewritten
}

// The rc line has no newline and is the last one. Both later reads fail, line keeps rc's text, and
// the exper and err rows repeat its values.
TEST(Coilset, ShortFileRepeatsItsLastLine) {
  ScratchDir dir;
  EXPECT_EQ(start_with("h\nrc 1 2 3 4 5 6 7 8"), "");
  EXPECT_EQ(differences(cs_exper_shifts), (Values{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(differences(cs_error_shifts), (Values{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
