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

}  // namespace
