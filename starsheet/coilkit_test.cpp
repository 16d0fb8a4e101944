// Start-up of the residue library: the tables it builds, what it writes to errout.tmp, and
// how it fails when its files are unusable.
#include "coilkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// getline drops each newline, and a final newline adds no empty entry, so a text ending in "\n"
// yields exactly its lines and nothing more.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Searches rtab slots 0 to nrtab - 1 in order and returns the first whose three-letter code equals
// code, or nullptr when no row has it.
const RESLIB_TAB* property_row(const std::string& code) {
  for (int k = 0; k < nrtab; ++k)
    if (code == rtab[k].rname3) return &rtab[k];
  return nullptr;
}

using CoilkitStart = StartedLibrary;

// The property table is filled from slot 1. Slot 0 stays empty and is counted in nrtab, so the 26
// text rows sit at 1..26 in the order of property_lines. Reading rtab[27] relies on the array
// having slots beyond nrtab.
TEST_F(CoilkitStart, PropertyTableHasAnEmptySlotZeroAnd26Rows) {
  EXPECT_EQ(nrtab, 27);
  EXPECT_STREQ(rtab[0].rname3, "");
  EXPECT_STREQ(rtab[0].rname1, "");
  EXPECT_STREQ(rtab[1].rname3, "ALA");
  EXPECT_STREQ(rtab[26].rname3, "PMS");
  EXPECT_STREQ(rtab[27].rname3, "");  // beyond nrtab

  const RESLIB_TAB* ntr = property_row("NTR");
  ASSERT_NE(ntr, nullptr);
  EXPECT_STREQ(ntr->rname1, "+");
  EXPECT_FLOAT_EQ(ntr->pKR, 6.50f);
  EXPECT_STREQ(ntr->Type, "P+");
  EXPECT_STREQ(ntr->RQatom, "_N__");
  EXPECT_EQ(ntr->Afree, 0);  // "*" reads as 0
  EXPECT_EQ(ntr->Natoms, 0);
  EXPECT_EQ(ntr->aaval, 0);

  const RESLIB_TAB* ace = property_row("ACE");
  ASSERT_NE(ace, nullptr);
  EXPECT_EQ(ace->Natoms, 3);
  EXPECT_EQ(ace->pKR, 0);
  EXPECT_STREQ(ace->Type, "*");
  const RESLIB_TAB* hoh = property_row("HOH");
  ASSERT_NE(hoh, nullptr);
  EXPECT_FLOAT_EQ(hoh->Afree, 100.00f);
  EXPECT_EQ(hoh->Natoms, 1);
  EXPECT_STREQ(hoh->rname1, "0");

  const RESLIB_TAB* arg = property_row("ARG");
  ASSERT_NE(arg, nullptr);
  EXPECT_FLOAT_EQ(arg->pKR, 12.48f);
  EXPECT_STREQ(arg->RQatom, "_CZ_");
  EXPECT_FLOAT_EQ(arg->Afree, 247.53f);
  EXPECT_EQ(arg->Natoms, 11);
  EXPECT_FLOAT_EQ(arg->aaval, 0.61f);
  EXPECT_STREQ(property_row("N-M")->rname1, "2");
}

// rtab25 is indexed by one-letter code minus 'A', not by table order. For example, 'C' - 'A' = 2
// holds cysteine. Letters that name no amino acid (B, J, O, U, X, Z) and the slots from 26 up to
// table_slots stay empty.
TEST_F(CoilkitStart, RandomCoilSlotsFollowTheOneLetterCodes) {
  const RESLIB_TAB25& cys = rtab25['C' - 'A'];
  EXPECT_STREQ(cys.rname3, "CYS");
  EXPECT_STREQ(cys.rname1, "C");
  EXPECT_STREQ(cys.anames, "H HA HB2 HB3 HG C CA CB N");
  EXPECT_STREQ(rtab25['S' - 'A'].anames, cys.anames);
  EXPECT_STREQ(rtab25['S' - 'A'].rname3, "SER");
  EXPECT_STREQ(rtab25['W' - 'A'].rname3, "TRP");
  // Each built shift string keeps a blank after its last value.
  EXPECT_STREQ(rtab25['G' - 'A'].acs, "H 8.33 HA2 3.96 HA3 3.96 C 174.9 CA 45.1 N 108.8 ");
  for (char empty : std::string("BJOUXZ")) {
    const RESLIB_TAB25& slot = rtab25[empty - 'A'];
    EXPECT_STREQ(slot.rname3, "") << empty;
    EXPECT_STREQ(slot.anames, "") << empty;
    EXPECT_STREQ(slot.acs, "") << empty;
  }
  for (int k = 26; k < table_slots; ++k) EXPECT_STREQ(rtab25[k].anames, "");
  // The second set carries shift strings only.
  EXPECT_STREQ(rtab25n['A' - 'A'].acs, "H 8.24 HA 4.32 HB 1.39 C 177.8 CA 52.3 CB 19.0 N 123.8 ");
  EXPECT_STREQ(rtab25n['A' - 'A'].anames, "");
  EXPECT_STREQ(rtab25n['A' - 'A'].rname3, "");
}

TEST_F(CoilkitStart, DiagnosticFileListsAtomsAndShiftsInLowerCase) {
  std::vector<std::string> lines = lines_of(errout_text());
  ASSERT_EQ(lines.size(), 43u);  // 20 atom lists, 20 shift strings, 3 closing lines
  EXPECT_EQ(lines[0], "h ha hb c ca cb n");
  EXPECT_EQ(lines[5], "h ha2 ha3 c ca n");  // G: sixth filled slot
  EXPECT_EQ(lines[19], "h ha hb2 hb3 hd1 hd2 he1 he2 hh c ca cb cg cd1 cd2 ce1 ce2 cz n");
  // The listing uses the first random-coil set: alanine's CA 52.5 and CB 19.1, where the second
  // set has 52.3 and 19.0.
  EXPECT_EQ(lines[20], "h 8.24 ha 4.32 hb 1.39 c 177.8 ca 52.5 cb 19.1 n 123.8 ");
  EXPECT_EQ(lines[32],
            "  ha 4.42 hb2 2.29 hb3 1.94 hg2 2.02 hg3 2.02 hd2 3.63 hd3 3.63 c 177.3 "
            "ca 63.3 cb 32.1 cg 27.2 cd 49.8 n -");
  EXPECT_EQ(lines[40], "RESLIB_TAB25 : set");
  EXPECT_EQ(lines[41], "coilset.rc : read");
  EXPECT_EQ(lines[42], "end of  init_coilkit()");
  EXPECT_EQ(errout_text().back(), '\n');
}

// A directory named errout.tmp cannot be opened for writing (EISDIR). Start-up returns 1 and
// leaves errout null, errout_printf then writes nothing, and close_coilkit still returns 0.
TEST(CoilkitFailure, UncreatableDiagnosticFileStopsStartUp) {
  ScratchDir dir;
  std::filesystem::create_directory("errout.tmp");
  testing::internal::CaptureStderr();
  EXPECT_EQ(init_coilkit(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "starsheet: cannot create 'errout.tmp': Is a directory\n");
  EXPECT_EQ(errout, nullptr);
  errout_printf("dropped\n");  // no stream: nothing happens
  EXPECT_EQ(close_coilkit(), 0);
}

// The two cases reach the two failure paths of read_coilset. A directory opens for reading but its
// first read sets the error flag. A dangling link fails to open, and the fopen for writing follows
// the link into a directory that does not exist.
TEST(CoilkitFailure, UnusableRunControlFileStopsStartUp) {
  struct Case {
    const char* what;
    bool directory;  // coilset.rc is a directory; else a link into a missing directory
    const char* message;
  } cases[] = {
      {"a directory: opens but cannot be read", true,
       "starsheet: cannot read or create 'coilset.rc': Is a directory\n"},
      {"a dangling link into a missing directory: neither opens nor can be created", false,
       "starsheet: cannot read or create 'coilset.rc': No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (c.directory)
      std::filesystem::create_directory("coilset.rc");
    else
      std::filesystem::create_symlink("missing/coilset.rc", "coilset.rc");
    testing::internal::CaptureStderr();
    EXPECT_EQ(init_coilkit(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(errout, nullptr);
  }
}

// Starting twice without closing rebuilds rather than adds: alanine's Natoms goes back from 99 to
// 5, nrtab stays 27 instead of growing, and the diagnostic text is the same as after the first
// start.
TEST(CoilkitFailure, StartingAgainRebuildsTheSameTables) {
  ScratchDir dir;
  ASSERT_EQ(init_coilkit(), 0);
  std::string first = errout_text();
  rtab[1].Natoms = 99;
  ASSERT_EQ(init_coilkit(), 0);
  EXPECT_EQ(rtab[1].Natoms, 5);
  EXPECT_EQ(nrtab, 27);
  EXPECT_EQ(errout_text(), first);
  EXPECT_EQ(close_coilkit(), 0);
}

}  // namespace
