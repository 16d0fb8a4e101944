#include "format_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatText, BuildsTheWholeTextAtAnyLength) {
  EXPECT_EQ(format_text("%s line %ld: %02X", "seq.fa", 12L, 7u), "seq.fa line 12: 07");
  EXPECT_EQ(format_text("%s", ""), "");
  // Longer than any fixed buffer a message would have used.
  const std::string name(5000, 'n');
  const std::string text = format_text("file '%s'.\n", name.c_str());
  EXPECT_EQ(text.size(), 5000u + 9u);
  EXPECT_EQ(text, "file '" + name + "'.\n");
}

TEST(TsvField, ControlCharactersAndTheBackslashAreEscaped) {
  const struct {
    std::string_view text, field;
  } cases[] = {
      {"@12", "@12"},
      {"@1 2", "@1 2"},  // a blank separates no fields
      {"@1\t2", "@1\\t2"},
      {"@12\n", "@12\\n"},
      {"@12\r\n", "@12\\r\\n"},
      {"a\\t", "a\\\\t"},  // a backslash stays one after the escapes
      {"a\x01\x7f", "a\\x01\\x7f"},
      {std::string_view("a\0b", 3), "a\\x00b"},
      {"\xc3\xa9", "\xc3\xa9"},  // UTF-8 passes
  };
  for (const auto& c : cases) EXPECT_EQ(tsv_field(c.text), c.field) << c.text;
}

}  // namespace
