#include "sequence/sequence_file.h"

#include <cstdio>

#include "diagnostics.h"
#include "format_text.h"
#include "guarded.h"
#include "input_error.h"
#include "messages.h"
#include "residue_codes.h"
#include "whole_file.h"

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The offending character as the message shows it: itself when printable, else its byte value
// in hexadecimal (a control character or a piece of a multi-byte letter would not show).
std::string shown_character(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte <= 0x7e) return std::string(1, c);
  return format_text("\\x%02X", byte);
}

}  // namespace

std::string parse_sequence(std::string_view text, const char* fname, std::string& residues) {
  long line = 1;
  bool line_start = true;
  bool in_header = false;
  for (char c : text) {
    if (c == '\n') {
      ++line;
      line_start = true;
      in_header = false;
      continue;
    }
    if (line_start && c == '>') in_header = true;
    line_start = false;
    if (in_header || is_blank(c)) continue;
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (aa1_index(upper) < 0)
      return format_text(msg_sequence_letter, shown_character(c).c_str(), fname, line);
    residues.push_back(upper);
  }
  return {};
}

void read_sequence(const char* fname, std::string& residues) {
  FILE* fp = GUARDED_OPEN(fname, "r");
  std::string text;
  // A directory opens but cannot be read.
  const bool read = read_whole_stream(fp, text);
  GUARDED_CLOSE(fp, "fp");
  if (!read) throw_input_error(msg_sequence_unreadable, fname);
  const std::string error = parse_sequence(text, fname, residues);
  if (!error.empty()) throw_input_error("%s", error.c_str());
  if (residues.empty()) warn(msg_sequence_empty, fname);
}
