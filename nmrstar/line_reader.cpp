/*
 * Reads a file with fgets into one reused buffer and counts physical lines by whether the last
 * piece ended with its line feed.
 */
#include "line_reader.h"

#include <cstring>

void line_reader_init(LineReader& reader, FILE* fp, std::size_t buffer_size) {
  reader.fp = fp;
  // Below 2, fgets would have no room for a character beside its terminator.
  reader.buf.assign(buffer_size < 2 ? 2 : buffer_size, '\0');
  reader.line_number = 0;
  reader.at_line_start = true;
}

const char* read_piece(LineReader& reader) {
  char* text = std::fgets(reader.buf.data(), static_cast<int>(reader.buf.size()), reader.fp);
  if (text == nullptr) return nullptr;
  if (reader.at_line_start) ++reader.line_number;
  std::size_t len = std::strlen(text);
  reader.at_line_start = len > 0 && text[len - 1] == '\n';
  return text;
}
