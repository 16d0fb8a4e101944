// Line input in fixed-size pieces, the way the suite's readers have always read text: at most
// buffer_size - 1 characters at a time, stopping after a line feed. A line longer than that
// arrives as several pieces, and each piece is handled as a line of its own.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

struct LineReader {
  FILE* fp = nullptr;
  std::vector<char> buf;      // buffer_size characters, terminator included
  long line_number = 0;       // physical line (from 1) on which the last piece started
  bool at_line_start = true;  // the next piece starts a new physical line
};

// Prepares reader to read fp in pieces of at most buffer_size - 1 characters.
void line_reader_init(LineReader& reader, FILE* fp, std::size_t buffer_size);

// The next piece, terminated and still holding its line feed (if it reached one), or null at
// the end of the file. The text stays valid until the next call.
const char* read_piece(LineReader& reader);
