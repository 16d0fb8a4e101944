#include "nmrstar21_shifts.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t entry_line_buffer = 100000;  // characters per read, terminator included

const char* skip_space(const char* p) {
  while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// The first word of a line, or an empty view.
std::string first_word(const char* line) {
  const char* p = skip_space(line);
  const char* e = p;
  while (*e != '\0' && !std::isspace(static_cast<unsigned char>(*e))) ++e;
  return std::string(p, e);
}

// Conversions as the C library's scanf does them, one at a time; each returns false when the
// conversion fails (the scan stops there).
bool scan_int(const char*& p, int& value) {
  p = skip_space(p);
  char* end = nullptr;
  long v = std::strtol(p, &end, 10);
  if (end == p) return false;
  value = static_cast<int>(v);
  p = end;
  return true;
}

bool scan_word(const char*& p, std::string& word) {
  p = skip_space(p);
  if (*p == '\0') return false;
  const char* e = p;
  while (*e != '\0' && !std::isspace(static_cast<unsigned char>(*e))) ++e;
  word.assign(p, e);
  p = e;
  return true;
}

bool scan_float(const char*& p, float& value, std::string& text) {
  p = skip_space(p);
  char* end = nullptr;
  float v = std::strtof(p, &end);
  if (end == p) return false;
  value = v;
  text.assign(p, static_cast<std::size_t>(end - p));
  p = end;
  return true;
}

// Scans "%d%d%s%s%s%f" (skip_second: "%d%*d%d%s%s%s%f" counting the skipped word as read
// only when present) and returns the number of conversions.
int scan_fields(const char* line, bool skip_second, Star21ShiftRow& row) {
  const char* p = line;
  int n = 0;
  if (!scan_int(p, row.assign_id)) return n;
  ++n;
  if (skip_second) {
    std::string author;
    if (!scan_word(p, author)) return n;
  }
  if (!scan_int(p, row.seq_code)) return n;
  ++n;
  if (!scan_word(p, row.label)) return n;
  ++n;
  if (!scan_word(p, row.atom)) return n;
  ++n;
  if (!scan_word(p, row.type)) return n;
  ++n;
  if (!scan_float(p, row.shift, row.value)) return n;
  return n + 1;
}

}  // namespace

bool scan_star21_shift_row(const char* line, bool author_column, Star21ShiftRow& row) {
  if (author_column) return scan_fields(line, true, row) == 6;
  int n = scan_fields(line, false, row);
  if (n == 5) {
    // A number where the label should be: the author's residue number stands second.
    const char* p = line;
    int first = 0, author = 0;
    if (!scan_int(p, first) || !scan_int(p, author)) return false;
    return scan_fields(line, true, row) == 6;
  }
  return n == 6;
}

void star21_reader_init(Star21Reader& reader, FILE* fp) {
  line_reader_init(reader.lines, fp, entry_line_buffer);
  reader.in_loop = false;
  reader.author_column = false;
  reader.header_has_author = false;
}

Star21Event star21_next(Star21Reader& reader, Star21ShiftRow& row) {
  while (const char* line = read_piece(reader.lines)) {
    std::string word = first_word(line);
    if (!reader.in_loop) {
      if (word == "loop_") reader.header_has_author = false;
      if (word == "_Residue_author_seq_code") reader.header_has_author = true;
      if (word.compare(0, 26, "_Chem_shift_ambiguity_code") == 0) {
        reader.in_loop = true;
        reader.author_column = reader.header_has_author;
        return Star21Event::loop_start;
      }
      continue;
    }
    if (scan_star21_shift_row(line, reader.author_column, row)) {
      row.line = reader.lines.line_number;
      return Star21Event::row;
    }
    if (word == "stop_") {
      reader.in_loop = false;
      reader.header_has_author = false;
      return Star21Event::loop_end;
    }
  }
  if (reader.in_loop) {
    reader.in_loop = false;
    return Star21Event::unexpected_end;
  }
  return Star21Event::end;
}
