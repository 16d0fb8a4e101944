// The progress line: its text, its absence where standard error is not a terminal, and the
// blank line a message gets while it stands.
#include "progress.h"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics.h"

namespace {

std::string content(FILE* fp) {
  std::fflush(fp);
  std::rewind(fp);
  std::string text;
  for (int c; (c = std::fgetc(fp)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(Progress, TextGivesEntriesOfListedAndTheRate) {
  HarvestProgress p;
  p.listed = 14000;
  p.read = 250;
  p.bytes = 5e8;
  char text[128];
  progress_text(p, 2.0, text, sizeof text);  // 500 MB in 2 s
  EXPECT_STREQ(text, "shifttally:   250 of 14000 entries read,   250.0 MB/s");
  p.read = 14000;
  progress_text(p, 0.0, text, sizeof text);  // no time yet: no rate
  EXPECT_STREQ(text, "shifttally: 14000 of 14000 entries read,     0.0 MB/s");
}

// What a harvest of two entries writes on a stream, as a terminal or not.
std::string two_entries(bool terminal) {
  FILE* fp = std::tmpfile();
  HarvestProgress p;
  progress_start(p, 2, fp, terminal);
  progress_entry_done(p, 1000.0);
  progress_entry_done(p, 1000.0);
  progress_finish(p);
  const std::string text = content(fp);
  std::fclose(fp);
  return text;
}

TEST(Progress, NothingIsWrittenWhereThereIsNoTerminal) { EXPECT_EQ(two_entries(false), ""); }

TEST(Progress, LineIsRewrittenInPlaceAndEndsWithTheTotals) {
  const std::string text = two_entries(true);
  EXPECT_EQ(text.rfind("\rshifttally: 0 of 2 entries read, ", 0), 0u) << text;
  const std::size_t last = text.rfind('\r');
  EXPECT_EQ(text.substr(last, 34), "\rshifttally: 2 of 2 entries read, ") << text;
  EXPECT_EQ(text.substr(text.size() - 6), " MB/s\n") << text;
}

TEST(Progress, MessagesStartOnABlankedLine) {
  FILE* fp = std::tmpfile();
  HarvestProgress p;
  progress_start(p, 9, fp, true);
  const std::string line = content(fp);
  tally_say(2, level_always, fp, "Warning: %s\n", "first");
  tally_say(2, level_always, fp, "Warning: %s\n", "second");  // the line is gone already
  std::string expected = line;
  expected.append("\r").append(line.size() - 1, ' ').append("\r");
  expected.append("Warning: first\nWarning: second\n");
  EXPECT_EQ(content(fp), expected);
  progress_finish(p);
  std::fclose(fp);
}

}  // namespace
