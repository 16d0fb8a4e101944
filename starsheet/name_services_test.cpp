// Case conversion, the checked open, residue indices and atom-name services.
#include "name_services.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// strupper and strlower each return a pointer into a buffer of their own, so a result stays valid
// only until the next call in the same direction.
TEST(NameServices, CaseConversionReusesOneBufferPerDirection) {
  const char* first = strupper("hb2");
  EXPECT_STREQ(first, "HB2");
  const char* second = strupper("ca");
  EXPECT_EQ(first, second);   // the same buffer ...
  EXPECT_STREQ(first, "CA");  // ... so the first result is overwritten
  const char* lower = strlower("HD21 Ca");
  EXPECT_STREQ(lower, "hd21 ca");
  EXPECT_STREQ(second, "CA");                        // strlower has a buffer of its own
  EXPECT_STREQ(strupper("h1' 5.0-x"), "H1' 5.0-X");  // only letters change
  // An empty argument gives an empty text, not what the buffer held before ("CA" here).
  EXPECT_STREQ(strupper(""), "");
  // Longer texts are cut to the buffer: 511 characters.
  EXPECT_EQ(std::string(strupper(std::string(600, 'a').c_str())), std::string(511, 'A'));
}

// The index is the first upper-cased character minus 'A', so "w" gives 'W' - 'A' = 22 and "Y"
// gives 24.
TEST(NameServices, ResidueIndexOfOneLetterCodes) {
  EXPECT_EQ(get_rname1i("a"), 0);
  EXPECT_EQ(get_rname1i("w"), 22);
  EXPECT_EQ(get_rname1i("Y"), 24);
  EXPECT_EQ(get_rname1i("+"), '+' - 'A');  // unchecked
  // Only the first character counts, so a long argument cut to 7 characters still gives 'A' - 'A'
  // = 0.
  EXPECT_EQ(get_rname1i("ALANINE-LONG"), 0);
}

TEST_F(StartedLibrary, ResidueIndexOfThreeLetterCodes) {
  struct Case {
    const char* code;
    int index;
  } cases[] = {{"ALA", 0},  {"ala", 0},  {"ALAX", 0}, {"ARG", 17}, {"ASN", 13},   {"ASP", 3},
               {"CYS", 2},  {"GLN", 16}, {"GLU", 4},  {"gly", 6},  {"HIS", 7},    {"ILE", 8},
               {"LEU", 11}, {"LYS", 10}, {"MET", 12}, {"PHE", 5},  {"PRO", 15},   {"SER", 18},
               {"THR", 19}, {"TRP", 22}, {"TYR", 24}, {"Val", 21}, {"GLYCINE", 6}};
  // Case is ignored and characters past the third are not read, so "ALAX" resolves as ALA and
  // "GLYCINE" as GLY.
  for (const Case& c : cases) EXPECT_EQ(get_rname3i(c.code), c.index) << c.code;
  EXPECT_EQ(new_errout(), "");
  // Unknown codes: message with the argument as given, result alanine.
  EXPECT_EQ(get_rname3i("HOH"), 0);
  // Codes shorter than three letters are unknown too, and the message quotes the argument as
  // given, lower case kept.
  EXPECT_EQ(get_rname3i("dt"), 0);
  EXPECT_EQ(get_rname3i("GL"), 0);
  EXPECT_EQ(new_errout(),
            "#!! unknown 3rname: 'HOH' \n#!! unknown 3rname: 'dt' \n#!! unknown 3rname: 'GL' \n");
}

TEST(NameServices, BetterAtomNames) {
  const char* h = "H";
  EXPECT_STREQ(get_better_aname("HN"), "H");
  EXPECT_STREQ(get_better_aname("HN2"), "H");
  // A name that is not rewritten comes back as the same pointer, so pointers are compared here,
  // not texts.
  EXPECT_EQ(get_better_aname(h), h);  // the argument itself
  EXPECT_STREQ(get_better_aname("CO"), "C");
  EXPECT_STREQ(get_better_aname("COO"), "C");
  const char* ca = "CA";
  EXPECT_EQ(get_better_aname(ca), ca);
}

TEST(NameServices, AbbreviatedAtomNames) {
  EXPECT_STREQ(get_abbrev_aname("HB2"), "HB");
  EXPECT_STREQ(get_abbrev_aname("HD21"), "HD");
  EXPECT_STREQ(get_abbrev_aname("HG12"), "HG");
  // Only leading letters are kept, so a name that starts with a digit gives the empty text.
  EXPECT_STREQ(get_abbrev_aname("1HB"), "");
  EXPECT_STREQ(get_abbrev_aname(""), "");
  EXPECT_STREQ(get_abbrev_aname("CA"), "CA");
  EXPECT_EQ(std::string(get_abbrev_aname(std::string(300, 'x').c_str())), std::string(127, 'x'));
}

TEST(NameServices, AtomClassCodes) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"H", 2},    {"HN", 2},  {"HA", 3},   {"ha3", 3},  {"HB3", 4}, {"HG", 5},
               {"hd21", 6}, {"HE1", 7}, {"HZ", 8},   {"HH2", 9},  {"CA", 11}, {"CB", 12},
               {"CG1", 13}, {"CD", 14}, {"CE3", 15}, {"CZ3", 16}, {"CO", 10}, {"C", 10},
               {"CH3", 10}, {"N", 1},   {"NE2", 1},  {"O", 0},    {"S", 0},   {"SG", 0},
               {"", 0},     {"1HB", 0}};
  // Prefixes are tried in order, so "CH3" matches none of CA to CZ or CO and falls to C (10),
  // "NE2" falls to N (1), and "1HB" matches nothing (0).
  for (const Case& c : cases) EXPECT_EQ(get_abbr_aname_i(c.name, "X"), c.code) << c.name;
}

TEST_F(StartedLibrary, FailedOpenIsReportedOnlyInTheDiagnosticFile) {
  // Standard error is captured to show that a failed open writes nothing to the terminal.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Fopen("no-such-file.str", "r"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(new_errout(), "\n(error) no file 'no-such-file.str' 'r'\n");
  // This open succeeds only when coilset.rc can be read from the working directory.
  FILE* fp = Fopen("coilset.rc", "r");
  ASSERT_NE(fp, nullptr);
  std::fclose(fp);
  // A successful open writes nothing, so errout still holds only the failed open's line.
  EXPECT_EQ(new_errout(), "\n(error) no file 'no-such-file.str' 'r'\n");
}

}  // namespace
