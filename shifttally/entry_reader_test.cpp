#include "entry_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every piece of text as the reader hands it out (up to its terminator).
std::vector<std::string> pieces_of(const std::string& text) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EntryReader reader;
  entry_reader_start(reader, fp);
  std::vector<std::string> pieces;
  while (const char* piece = entry_next_piece(reader)) pieces.emplace_back(piece);
  std::fclose(fp);
  return pieces;
}

TEST(EntryReader, LinesWithAndWithoutFinalLineFeed) {
  EXPECT_EQ(pieces_of("a b\n\nc\n"), (std::vector<std::string>{"a b\n", "\n", "c\n"}));
  EXPECT_EQ(pieces_of("a\nlast"), (std::vector<std::string>{"a\n", "last"}));
  EXPECT_TRUE(pieces_of("").empty());
  EXPECT_EQ(pieces_of("x\r\n"), (std::vector<std::string>{"x\r\n"}));
}

TEST(EntryReader, LongLinesArriveIn99999CharacterPieces) {
  // A line of 99999 characters plus its line feed: the line feed is a piece of its own.
  const std::string full(99999, 'a');
  EXPECT_EQ(pieces_of(full + "\nz\n"), (std::vector<std::string>{full, "\n", "z\n"}));
  // 250000 characters: 99999 + 99999 + 50002, the line feed in the last piece.
  const std::string line(250000, 'b');
  std::vector<std::string> got = pieces_of(line + "\n");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].size(), 99999u);
  EXPECT_EQ(got[1].size(), 99999u);
  EXPECT_EQ(got[2], std::string(50002, 'b') + "\n");
}

TEST(EntryReader, TextAfterANulByteIsNotSeenButTheLineStillEnds) {
  const std::string text("ab\0cd\nef\n", 9);
  EXPECT_EQ(pieces_of(text), (std::vector<std::string>{"ab", "ef\n"}));
}

TEST(EntryReader, LinesCrossingBlockBoundariesComeWhole) {
  // Lines of 7 characters never align with the 1 MiB blocks: every one must come whole.
  std::string text;
  const int lines = 400000;  // 2.8 MB, about three blocks
  for (int i = 0; i < lines; ++i) text += "row " + std::to_string(100 + i % 900) + "\n";
  std::vector<std::string> got = pieces_of(text);
  ASSERT_EQ(got.size(), static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i)
    ASSERT_EQ(got[i], "row " + std::to_string(100 + i % 900) + "\n") << "line " << i;
}

TEST(EntryReader, StorageIsReusedForTheNextFile) {
  const std::string first = "one\ntwo";
  const std::string second = "three\n";
  FILE* a = fmemopen(const_cast<char*>(first.data()), first.size(), "r");
  FILE* b = fmemopen(const_cast<char*>(second.data()), second.size(), "r");
  EntryReader reader;
  entry_reader_start(reader, a);
  EXPECT_STREQ(entry_next_piece(reader), "one\n");  // the file is left before its end
  entry_reader_start(reader, b);
  EXPECT_STREQ(entry_next_piece(reader), "three\n");
  EXPECT_EQ(entry_next_piece(reader), nullptr);
  std::fclose(a);
  std::fclose(b);
}

}  // namespace
