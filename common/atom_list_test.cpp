#include "atom_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

AtomListRead read_text(const std::string& text, const AtomListRules& rules) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  AtomListRead read = read_atom_list(fp, rules, "cs.in");
  std::fclose(fp);
  return read;
}

std::string entries_to_string(const AtomListRead& read) {
  std::string s;
  for (const auto& e : read.entries)
    s += e.residue + "|" + e.atom + "|" + e.type + "@" + std::to_string(e.line) + ";";
  return s;
}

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
      {"a hash after the first column is no comment", " # x y\n", "#|x|y@1;", "#|x|y@1;"},
      {"only comments and blank lines", "# a b c\n\n#\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n"},
      {"empty file", "", "Error: there is no atom types to analyse in file 'cs.in'.\n",
       "Error: there is no atom types to analyse in file 'cs.in'.\n"},
      {"eight-character atom name", "ALA HASHORTX H\n", "ALA|HASHORTX|H@1;",
       "Error: 'HASHORTX' on line 1 of file 'cs.in' is longer than 7 characters.\n"},
      {"seven-character tokens", "ALA HDX1234 Hx12345\n", "ALA|HDX1234|Hx12345@1;",
       "ALA|HDX1234|Hx12345@1;"},
      {"fifteen and sixteen characters", "ALA " + long_token15 + " H\nALA " + long_token15 + "P H\n",
       "Error: 'ABCDEFGHIJKLMNOP' on line 2 of file 'cs.in' is longer than 15 characters.\n",
       "Error: 'ABCDEFGHIJKLMNO' on line 1 of file 'cs.in' is longer than 7 characters.\n"},
  };
  for (const Case& c : cases) {
    AtomListRead s = read_text(c.text, spintype_atom_list_rules);
    EXPECT_EQ(s.error.empty() ? entries_to_string(s) : s.error, c.spintype) << c.name;
    AtomListRead t = read_text(c.text, shifttally_atom_list_rules);
    EXPECT_EQ(t.error.empty() ? entries_to_string(t) : t.error, c.shifttally) << c.name;
  }
}

TEST(AtomList, LineLongerThanTheBufferIsReadAsSeveralLines) {
  // spintype reads 1023 characters at a time: the second piece of this line is an entry too.
  std::string text = "ALA HA H" + std::string(1100, ' ') + "GLY CA C\nVAL N N\n";
  AtomListRead s = read_text(text, spintype_atom_list_rules);
  EXPECT_EQ(entries_to_string(s), "ALA|HA|H@1;GLY|CA|C@1;VAL|N|N@2;");
  // shifttally's buffer holds the whole line: one entry, the rest of the words ignored.
  AtomListRead t = read_text(text, shifttally_atom_list_rules);
  EXPECT_EQ(entries_to_string(t), "ALA|HA|H@1;VAL|N|N@2;");
}

TEST(AtomList, KeyFormats) {
  AtomListEntry e{"ALA", "HA", "Hx", 1};
  EXPECT_EQ(spintype_atom_key(e), "ALA HA Hx");  // the whole type token
  EXPECT_EQ(shifttally_atom_key("ALA", "HA", "Hx", false), "ALA HA H");
  EXPECT_EQ(shifttally_atom_key("ALA", "HB1", "H", true), "ALA HB H");
  EXPECT_EQ(shifttally_atom_key("ALA", "HB2", "H", true), "ALA HB H");
  EXPECT_EQ(shifttally_atom_key("ALA", "N", "N", true), "ALA N N");
}

}  // namespace
