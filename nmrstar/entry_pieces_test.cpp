#include "entry_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every piece of text as the reader hands it out (up to its terminator).
std::vector<std::string> pieces_of(const std::string& text) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EntryPieces reader;
  entry_pieces_start(reader, fp);
  std::vector<std::string> pieces;
  while (const char* piece = entry_next_piece(reader)) pieces.emplace_back(piece);
  std::fclose(fp);
  return pieces;
}

TEST(EntryPieces, LinesWithAndWithoutFinalLineFeed) {
  EXPECT_EQ(pieces_of("a b\n\nc\n"), (std::vector<std::string>{"a b\n", "\n", "c\n"}));
  EXPECT_EQ(pieces_of("a\nlast"), (std::vector<std::string>{"a\n", "last"}));
  EXPECT_TRUE(pieces_of("").empty());
  EXPECT_EQ(pieces_of("x\r\n"), (std::vector<std::string>{"x\r\n"}));
}

TEST(EntryPieces, LongLinesArriveIn99999CharacterPieces) {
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

TEST(EntryPieces, TextAfterANulByteIsNotSeenButTheLineStillEnds) {
  const std::string text("ab\0cd\nef\n", 9);
  EXPECT_EQ(pieces_of(text), (std::vector<std::string>{"ab", "ef\n"}));
}

TEST(EntryPieces, LinesCrossingBlockBoundariesComeWhole) {
  // Lines of 7 characters never align with the 1 MiB blocks: every one must come whole.
  std::string text;
  const int lines = 400000;  // 2.8 MB, about three blocks
  for (int i = 0; i < lines; ++i) text += "row " + std::to_string(100 + i % 900) + "\n";
  std::vector<std::string> got = pieces_of(text);
  ASSERT_EQ(got.size(), static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i)
    ASSERT_EQ(got[i], "row " + std::to_string(100 + i % 900) + "\n") << "line " << i;
}

TEST(EntryPieces, StorageIsReusedForTheNextFile) {
  const std::string first = "one\ntwo";
  const std::string second = "three\n";
  FILE* a = fmemopen(const_cast<char*>(first.data()), first.size(), "r");
  FILE* b = fmemopen(const_cast<char*>(second.data()), second.size(), "r");
  EntryPieces reader;
  entry_pieces_start(reader, a);
  EXPECT_STREQ(entry_next_piece(reader), "one\n");  // the file is left before its end
  entry_pieces_start(reader, b);
  EXPECT_STREQ(entry_next_piece(reader), "three\n");
  EXPECT_EQ(entry_next_piece(reader), nullptr);
  std::fclose(a);
  std::fclose(b);
}

TEST(EntryPieces, PeekShowsTheFirstBlockWithoutTakingIt) {
  const std::string text = "data_1\n_Entry.ID 1\nlast";
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EntryPieces reader;
  entry_pieces_start(reader, fp);
  EXPECT_EQ(entry_pieces_peek(reader), text);
  EXPECT_STREQ(entry_next_piece(reader), "data_1\n");
  // The terminator written after the piece is not part of what a peek shows.
  EXPECT_EQ(entry_pieces_peek(reader), "_Entry.ID 1\nlast");
  EXPECT_STREQ(entry_next_piece(reader), "_Entry.ID 1\n");
  EXPECT_STREQ(entry_next_piece(reader), "last");
  EXPECT_EQ(entry_pieces_peek(reader), "");
  std::fclose(fp);
}

TEST(EntryPieces, TheRestOfAFileIsTakenWholeNulBytesIncluded) {
  // Three blocks and a bit, with a NUL byte in the middle and no final line feed.
  std::string text;
  for (int i = 0; text.size() < 3 * entry_block_size + 100; ++i)
    text += "line " + std::to_string(i) + "\n";
  text[text.size() / 2] = '\0';
  text += "end";
  FILE* fp = fmemopen(text.data(), text.size(), "r");
  EntryPieces reader;
  entry_pieces_start(reader, fp);
  std::string first = entry_next_piece(reader);
  entry_pieces_peek(reader);
  std::string rest = "kept:";
  entry_pieces_take_rest(reader, rest);
  EXPECT_EQ(first, "line 0\n");
  EXPECT_TRUE(rest == "kept:" + text.substr(first.size()));  // no 3 MB dump on failure
  EXPECT_EQ(entry_next_piece(reader), nullptr);
  std::fclose(fp);
}

}  // namespace
