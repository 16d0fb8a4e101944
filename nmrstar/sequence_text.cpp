/*
 * parse_sequence walks the text byte by byte, counting lines and skipping whitespace and header
 * lines. It upper-cases ASCII letters and appends each valid one-letter code to residues. It
 * returns an empty string on success, or the message for the first bad character.
 * read_sequence_file turns the letters into chain A residues numbered from first with start,
 * middle and end linking, or returns one error and no residues when parsing fails or finds no
 * letter.
 */
#include "sequence_text.h"

#include "format_text.h"
#include "peak_messages.h"
#include "residue_codes.h"

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The offending character as the message shows it: itself when printable, else its byte value
// in hexadecimal (a control character or a piece of a multi-byte letter would not show).
std::string shown_character(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  // 0x21 to 0x7e is printable ASCII without the space; any other byte is shown as \x and two hex
  // digits. Blanks never get here.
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
    // A header starts only with a '>' as the very first byte of a line; any character before it,
    // even a blank, clears line_start. Header lines are skipped wherever they appear.
    if (line_start && c == '>') in_header = true;
    line_start = false;
    if (in_header || is_blank(c)) continue;
    // Plain ASCII arithmetic, independent of locale; any character outside the 20 letters, "*"
    // included, makes aa1_index return -1.
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (aa1_index(upper) < 0)
      return format_text(msg_sequence_letter, shown_character(c).c_str(), fname, line);
    residues.push_back(upper);
  }
  return {};
}

SequenceFile read_sequence_file(const std::string& path, std::string_view text, long first) {
  SequenceFile sequence;
  std::string letters;
  std::string error = parse_sequence(text, path.c_str(), letters);
  // Parsing can succeed with no letters, for a header-only or blank file; that is reported as its
  // own error.
  if (error.empty() && letters.empty()) error = format_text(msg_sequence_no_residue, path.c_str());
  if (!error.empty()) {
    sequence.problems.push_back({true, -1, std::move(error)});
    return sequence;
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // For three letters this gives start, middle, end; for one letter, single.
    const char* linking = letters.size() == 1       ? "single"
                          : i == 0                  ? "start"
                          : i + 1 == letters.size() ? "end"
                                                    : "middle";
    sequence.residues.push_back(
        {"A", std::to_string(first + static_cast<long>(i)), AA3[aa1_index(letters[i])], linking});
  }
  return sequence;
}
