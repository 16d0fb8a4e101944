#include "entry_reader.h"

#include <cstring>

#include "coilkit.h"
#include "messages.h"
#include "nmrstar21_row.h"
#include "shift_row.h"

namespace {

bool contains(const char* line, const char* tag) { return std::strstr(line, tag) != nullptr; }

bool contains_any(const char* line, std::initializer_list<const char*> tags) {
  for (const char* tag : tags)
    if (contains(line, tag)) return true;
  return false;
}

// Takes the first token of line into word; a line without one leaves word alone.
void take_word(std::string& word, const char* line) {
  const std::string_view token = first_token(line);
  if (!token.empty()) word.assign(token.substr(0, word_size));
}

void copy_line(FILE* out, const char* line) { std::fprintf(out, msg::copied_line, line); }

}  // namespace

void read_entry_line(EntryReader& r, const char* line, FILE* out) {
  if (line[0] == '#') {
    errout_printf("%s", line);
    return;
  }
  take_word(r.word, line);
  if (r.start == state_text || r.start == state_loop_body || r.start == state_names)
    copy_line(out, line);
  if (contains_any(line, {"_Citation_full", "_Entry_title"})) r.start = state_text_tag;
  // The text block closes on its second ";" line, which was copied above.
  if (line[0] == ';' && r.start == state_text) r.start = state_none;
  if (line[0] == ';' && r.start == state_text_tag) r.start = state_text;
  if (contains_any(line, {"_Data_value_count", "_Data_type_number", "_Indirect_shift_ratio",
                          "_Variable_value_units"}))
    r.start = state_loop_tag;
  bool empty = line[0] == '\n';
  if (empty && r.start == state_loop_body) r.start = state_none;
  if (empty && r.start == state_loop_tag) r.start = state_loop_body;
  if (empty && r.start == state_names) r.start = state_none;
  if (contains_any(line, {"_Name_common", "_Name_variant", "_Database_name"})) {
    r.start = state_names;
    copy_line(out, line);
  }
  // Not part of the copy rules: notes whether the current loop header has the author column.
  if (r.word == "loop_") r.loop_lists_author = false;
  if (r.word == "_Residue_author_seq_code") r.loop_lists_author = true;

  if (r.word == "save_assigned_chemical_shifts_one") r.start = state_shift_frame;
  if (r.word == "stop_") r.start = state_after_loop;
  if (r.start == state_shift_rows) {
    read_shift_row(line, r.author_listed, r.current, r.rows);
    return;
  }
  if (r.word == "_Chem_shift_ambiguity_code") {
    r.start = state_shift_rows;
    r.author_listed = r.loop_lists_author;
  }
}

void read_entry_text(EntryReader& reader, std::string_view text, FILE* out) {
  char line[entry_line_size];
  for (std::size_t at = 0; at < text.size();) {
    std::size_t n = text.size() - at;
    if (n > sizeof line - 1) n = sizeof line - 1;
    const std::size_t feed = text.substr(at, n).find('\n');
    if (feed != std::string_view::npos) n = feed + 1;
    // As a line read into a C buffer: text after a NUL byte in it is not seen.
    std::memcpy(line, text.data() + at, n);
    line[n] = '\0';
    read_entry_line(reader, line, out);
    at += n;
  }
}
