/*
 * Checks that read_piece splits long lines into pieces and numbers every piece of one physical
 * line alike.
 */
#include "line_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// When lines is given, it receives the line number the reader reports after each piece, in the
// same order as the pieces.
std::vector<std::string> pieces_of(const std::string& text, std::size_t buffer_size,
                                   std::vector<long>* lines = nullptr) {
  FILE* fp = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  LineReader reader;
  line_reader_init(reader, fp, buffer_size);
  std::vector<std::string> pieces;
  while (const char* piece = read_piece(reader)) {
    pieces.emplace_back(piece);
    if (lines) lines->push_back(reader.line_number);
  }
  std::fclose(fp);
  return pieces;
}

TEST(LineReader, LongLinesArriveInPiecesOfBufferSizeMinusOne) {
  std::vector<long> lines;
  // buffer_size 5 allows 4 characters a piece, so "abcdefgh\n" becomes "abcd", "efgh" and "\n".
  // The line number advances only after the "\n" piece, giving 1, 1, 1, 2, 3.
  auto pieces = pieces_of("abcdefgh\nxy\nlast", 5, &lines);
  EXPECT_EQ(pieces, (std::vector<std::string>{"abcd", "efgh", "\n", "xy\n", "last"}));
  // Pieces of one physical line share its number.
  EXPECT_EQ(lines, (std::vector<long>{1, 1, 1, 2, 3}));
}

TEST(LineReader, EmptyInputHasNoPiece) { EXPECT_TRUE(pieces_of("", 1024).empty()); }

}  // namespace
