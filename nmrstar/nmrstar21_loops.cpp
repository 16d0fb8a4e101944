#include "nmrstar21_loops.h"

#include <cstring>

namespace {

// The last tag of a 2.1 chemical-shift loop header; the rows follow it.
constexpr std::string_view ambiguity_tag = "_Chem_shift_ambiguity_code";
constexpr std::string_view author_tag = "_Residue_author_seq_code";

}  // namespace

void note_header_token(LoopHeader& header, std::string_view token) {
  if (token == "loop_") {
    header = LoopHeader{true, 0, false};
  } else if (token.empty() || token[0] == '#') {
    // Blank and comment lines neither extend nor end a header.
  } else if (token[0] == '_') {
    if (header.open && ++header.tags == 2 && token == author_tag) header.author_second = true;
  } else {
    header = LoopHeader{};  // a value, "stop_", "save_": no header is being read
  }
}

void star21_loops_start(Star21Loops& reader, FILE* fp) {
  entry_pieces_start(reader.pieces, fp);
  reader.layout = RowLayout::plain;
  reader.at_line_start = true;
  reader.in_text_block = false;
  reader.open_quote = false;
}

bool ends_inside_quote(const char* line) {
  const char* p = line;
  for (;;) {
    while (is_scan_space(*p)) ++p;
    if (*p == '\0' || *p == '#') return false;
    if (*p == '\'' || *p == '"') {
      const char quote = *p++;
      while (*p != '\0' && !(*p == quote && (p[1] == '\0' || is_scan_space(p[1])))) ++p;
      if (*p == '\0') return true;
      ++p;
    } else {
      while (*p != '\0' && !is_scan_space(*p)) ++p;
    }
  }
}

const char* star21_cut_problem(const Star21Loops& reader) {
  if (reader.in_text_block) return "the file ends inside a text block";
  if (!reader.at_line_start && reader.open_quote) return "the file ends inside a quoted value";
  return nullptr;
}

bool star21_next_loop(Star21Loops& reader) {
  // Each call starts outside any header: the previous call returned at a loop's last tag.
  LoopHeader header;
  while (const char* piece = entry_next_piece(reader.pieces)) {
    note_piece(reader, piece);
    // Most lines outside shift loops are tags and values: their first character settles them
    // without reading their first token to its end.
    const char* start = piece;
    while (is_scan_space(*start)) ++start;
    if (start[0] == '_' && start[1] == 'C' &&
        std::strncmp(start, ambiguity_tag.data(), ambiguity_tag.size()) == 0) {
      reader.layout = header.author_second ? RowLayout::author_second : RowLayout::plain;
      return true;
    }
    // Outside a header only "loop_" matters: every other line leaves the header closed and
    // empty, as it already is.
    if (header.open || *start == 'l') note_header_token(header, first_token(start));
  }
  return false;
}
