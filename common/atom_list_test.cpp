/*
 * Runs the same atom list texts through read_atom_list under both programs' rules. Each case
 * compares either the entries or the error message, so it records where spintype and shifttally
 * agree and where their limits part. Texts are read from memory through fmemopen. One test opens a
 * directory to get a read failure, and the last one checks the key formats.
 */
#include "atom_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// fmemopen reads exactly text.size() bytes, so an embedded NUL byte is read like any other; text
// must outlive the stream, and cs.in is the name every expected message shows.
AtomListRead read_text(const std::string& text, const AtomListRules& rules) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  AtomListRead read = read_atom_list(fp, rules, "cs.in");
  std::fclose(fp);
  return read;
}

// Flattens the entries into residue|atom|type@line; so one expected string per program covers the
// tokens and line numbers.
std::string entries_to_string(const AtomListRead& read) {
  std::string s;
  for (const auto& e : read.entries)
    s += e.residue + "|" + e.atom + "|" + e.type + "@" + std::to_string(e.line) + ";";
  return s;
}

// Each program's expected string is the flattened entries on success or the whole error message on
// failure.
struct Case {
  const char* name;
  std::string text;
  std::string spintype;    // entries or error text under spintype's rules
  std::string shifttally;  // the same under shifttally's rules
};

TEST(AtomList, RulesOfBothPrograms) {
  const std::string long_token15 = "ABCDEFGHIJKLMNO";  // 15: spintype's limit
  const Case cases[] = {
      {"header comments and an entry", "# Amino Atom Atom\n# Acid Name Type\nALA HA H\n",
       "ALA|HA|H@3;", "ALA|HA|H@3;"},
      {"extra words are ignored", "ALA HA H extra words\n", "ALA|HA|H@1;", "ALA|HA|H@1;"},
      {"two tokens are no entry", "ALA HA\nGLY CA C\n", "GLY|CA|C@2;", "GLY|CA|C@2;"},
      {"bare line breaks and blanks", "\n   \nALA CB C\n", "ALA|CB|C@3;", "ALA|CB|C@3;"},
      {"tabs separate tokens", "ALA\tHA\tH\n", "ALA|HA|H@1;", "ALA|HA|H@1;"},
      {"last line without line break", "ALA HA H\nGLY N N", "ALA|HA|H@1;GLY|N|N@2;",
       "ALA|HA|H@1;GLY|N|N@2;"},
      {"lower-case residue is read as written", "ala HA H\n", "ala|HA|H@1;", "ala|HA|H@1;"},
      {"duplicates are kept for the program to drop", "ALA HA H\nALA HA H\n",
       "ALA|HA|H@1;ALA|HA|H@2;", "ALA|HA|H@1;ALA|HA|H@2;"},
      {"a hash after the first column is no comment", " # x H\n", "#|x|H@1;", "#|x|H@1;"},
      {"only comments and blank lines", "# a b c\n\n#\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n"},
      {"empty file", "", "Error: there is no atom types to analyse in file 'cs.in'.\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n"},
      {"eight-character atom name", "ALA HASHORTX H\n", "ALA|HASHORTX|H@1;",
       "Error: 'HASHORTX' on line 1 of file 'cs.in' is longer than 7 characters.\n"},
      {"seven-character tokens", "ALA HDX1234 Hx12345\n", "ALA|HDX1234|Hx12345@1;",
       "ALA|HDX1234|Hx12345@1;"},
      {"fifteen and sixteen characters",
       "ALA " + long_token15 + " H\nALA " + long_token15 + "P H\n",
       "Error: 'ABCDEFGHIJKLMNOP' on line 2 of file 'cs.in' is longer than 15 characters.\n",
       "Error: 'ABCDEFGHIJKLMNO' on line 1 of file 'cs.in' is longer than 7 characters.\n"},
  };
  // The same text is read once under each program's rules, and the case name labels any failing
  // comparison.
  for (const Case& c : cases) {
    AtomListRead s = read_text(c.text, spintype_atom_list_rules);
    EXPECT_EQ(s.error.empty() ? entries_to_string(s) : s.error, c.spintype) << c.name;
    AtomListRead t = read_text(c.text, shifttally_atom_list_rules);
    EXPECT_EQ(t.error.empty() ? entries_to_string(t) : t.error, c.shifttally) << c.name;
  }
}

TEST(AtomList, InputsThatWouldBeMisreadAreRefusedWithTheirLine) {
  // spintype read 1023 characters at a time, and the rest of a longer line counted as a line of
  // its own (here GLY CA C): such a line is refused; shifttally's buffer holds it whole.
  const std::string long_line = "ALA HA H" + std::string(1100, ' ') + "GLY CA C\nVAL N N\n";
  // 8 + 1015 = 1023 is exactly line_buffer - 1 under spintype's rules, the longest line it
  // accepts.
  const std::string longest = "ALA HA H" + std::string(1015, ' ') + "\n";  // 1023 characters
  // The NUL cases pass explicit lengths (19 and 12) because a C string would end at the NUL; the
  // NUL check runs before comments are skipped, so a commented line is refused too, and
  // split_tokens treats carriage returns as white space.
  const Case cases[] = {
      {"line longer than the buffer", long_line,
       "Error: line 1 of file 'cs.in' is longer than 1023 characters.\n", "ALA|HA|H@1;VAL|N|N@2;"},
      {"the longest line", longest, "ALA|HA|H@1;", "ALA|HA|H@1;"},
      {"a NUL byte", std::string("ALA HA H\nGLY C\0A C\n", 19),
       "Error: line 2 of file 'cs.in' holds a NUL byte.\n",
       "Error: line 2 of file 'cs.in' holds a NUL byte.\n"},
      {"a NUL byte in a comment", std::string("#\0\nALA HA H\n", 12),
       "Error: line 1 of file 'cs.in' holds a NUL byte.\n",
       "Error: line 1 of file 'cs.in' holds a NUL byte.\n"},
      {"type letter O", "ALA HA H\nALA O O\n",
       "Error: unknown atom type 'O' on line 2 of file 'cs.in' (should be H, C or N).\n",
       "Error: unknown atom type 'O' on line 2 of file 'cs.in' (should be H, C or N).\n"},
      {"lower-case type", "ALA HA h\n",
       "Error: unknown atom type 'h' on line 1 of file 'cs.in' (should be H, C or N).\n",
       "Error: unknown atom type 'h' on line 1 of file 'cs.in' (should be H, C or N).\n"},
      {"carriage returns are blanks", "ALA HA H\r\nGLY CA C\r\n", "ALA|HA|H@1;GLY|CA|C@2;",
       "ALA|HA|H@1;GLY|CA|C@2;"},
  };
  for (const Case& c : cases) {
    AtomListRead s = read_text(c.text, spintype_atom_list_rules);
    EXPECT_EQ(s.error.empty() ? entries_to_string(s) : s.error, c.spintype) << c.name;
    AtomListRead t = read_text(c.text, shifttally_atom_list_rules);
    EXPECT_EQ(t.error.empty() ? entries_to_string(t) : t.error, c.shifttally) << c.name;
  }
}

TEST(AtomList, UnreadableFileIsAnError) {
  // fopen on a directory succeeds, but reading from it fails with the error whose strerror text
  // the message quotes.
  FILE* fp = std::fopen("/", "r");  // a directory opens but cannot be read
  ASSERT_NE(fp, nullptr);
  AtomListRead read = read_atom_list(fp, spintype_atom_list_rules, "/");
  std::fclose(fp);
  EXPECT_EQ(read.error, "Error: unable to read file '/' (Is a directory).\n");
}

// spintype keeps the whole type token, while shifttally keeps only its first letter; with
// group_names, HB1 and HB2 both become HB, and N stays whole because substr(0, 2) stops at the end
// of the name.
TEST(AtomList, KeyFormats) {
  AtomListEntry e{"ALA", "HA", "Hx", 1};
  EXPECT_EQ(spintype_atom_key(e), "ALA HA Hx");  // the whole type token
  EXPECT_EQ(shifttally_atom_key("ALA", "HA", "Hx", false), "ALA HA H");
  EXPECT_EQ(shifttally_atom_key("ALA", "HB1", "H", true), "ALA HB H");
  EXPECT_EQ(shifttally_atom_key("ALA", "HB2", "H", true), "ALA HB H");
  EXPECT_EQ(shifttally_atom_key("ALA", "N", "N", true), "ALA N N");
}

}  // namespace
