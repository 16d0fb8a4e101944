#include "star3_entry.h"

#include <algorithm>
#include <string>

#include "coilkit.h"
#include "messages.h"
#include "name_services.h"
#include "nmrstar3_shifts.h"
#include "shift_row.h"
#include "star_reader.h"

namespace {

// Start of the physical line that holds text[at].
std::size_t line_start(std::string_view text, std::size_t at) {
  while (at > 0 && text[at - 1] != '\n') --at;
  return at;
}

// One past the line feed of the physical line that holds text[at] (the end of the text when
// that line has none).
std::size_t line_end(std::string_view text, std::size_t at) {
  const std::size_t feed = text.find('\n', at);
  return feed == std::string_view::npos ? text.size() : feed + 1;
}

std::size_t offset_of(std::string_view text, std::string_view part) {
  return static_cast<std::size_t>(part.data() - text.data());
}

// Writes the physical lines of text[from, to) behind "#", as the 2.1 reading copies lines.
void copy_lines(FILE* out, std::string_view text, std::size_t from, std::size_t to) {
  while (from < to) {
    const std::size_t end = std::min(line_end(text, from), to);
    std::fprintf(out, msg::copied_text, static_cast<int>(end - from), text.data() + from);
    from = end;
  }
}

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Every line of the entry that begins with "#" goes to errout, as with a 2.1 entry.
void pass_comment_lines(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = line_end(text, at);
    if (text[at] == '#')
      errout_printf(msg::passed_text, static_cast<int>(end - at), text.data() + at);
    at = end;
  }
}

// A title: a text block is copied as the 2.1 reading copies one (its lines and its closing
// ";" line, not its opening one); a value on the tag's line becomes one line.
void copy_title(FILE* out, std::string_view text, const StarItem& pair) {
  if (pair.value_delimiter != ';') {
    if (pair.value_delimiter == '\0' && star_is_null(pair.value)) return;
    std::fprintf(out, msg::copied_value, static_cast<int>(pair.value.size()), pair.value.data());
    return;
  }
  const std::size_t value = offset_of(text, pair.value);
  // The value starts on the opening line when text follows the ";" there.
  const std::size_t from = text[value - 1] == ';' ? line_end(text, value) : value;
  const std::size_t closing = value + pair.value.size() + 1;  // the closing ";" line
  copy_lines(out, text, from, line_end(text, closing));
}

// A loop body: the lines of its rows, and the blank line after them that a 2.1 loop body ends
// on when there is one.
void copy_loop_rows(FILE* out, std::string_view text, const StarItem& loop) {
  if (loop.values.empty()) return;
  const std::size_t from = line_start(text, offset_of(text, loop.values.front()));
  const std::string_view last = loop.values.back();
  std::size_t to = line_end(text, offset_of(text, last) + last.size());
  if (to < text.size()) {
    const std::size_t after = line_end(text, to);
    if (is_blank_line(text.substr(to, after - to))) to = after;
  }
  copy_lines(out, text, from, to);
}

// The rows kept from a shift list: those whose seven values all convert.
void keep_rows(const Star3ShiftList& list, std::vector<BMRB_ITEM>& rows) {
  ShiftRow row{};
  for (const Star3ShiftRow& in : list.rows) {
    int ambiguity = 0;
    if (!star3_shift_row(in, row) || !convert_int(in.ambiguity, ambiguity)) continue;
    BMRB_ITEM item{};
    item.i = row.assign_id;
    item.n = row.seq_code;
    copy_text(item.rname3, strupper(std::string(row.label).c_str()));
    copy_text(item.aname, row.atom);
    copy_text(item.atype, row.type);
    item.cs = row.shift;
    item.amb_code = ambiguity;
    if (shift_is_finite(item)) rows.push_back(item);
  }
}

}  // namespace

void read_star3_entry(std::string_view text, const char* name, FILE* out,
                      std::vector<BMRB_ITEM>& rows) {
  pass_comment_lines(text);
  StarReader reader;
  star_reader_init(reader, text);
  StarItem item;
  std::string_view frame;
  Star3ShiftList list;
  bool shifts_read = false;
  while (star_next_item(reader, item)) {
    if (item.kind == StarItemKind::frame_begin) frame = item.name;
    if (item.kind == StarItemKind::pair &&
        (item.name == "_Entry.Title" || item.name == "_Citation.Title"))
      copy_title(out, text, item);
    if (item.kind != StarItemKind::loop || item.tags.empty()) continue;
    if (item.tags[0].starts_with("_Sample_condition_variable.") ||
        item.tags[0].starts_with("_Chem_shift_ref."))
      copy_loop_rows(out, text, item);
    if (!shifts_read && star3_shift_list_of(item, frame, list)) {
      keep_rows(list, rows);
      shifts_read = true;
    }
  }
  for (const StarProblem& p : reader.problems)
    errout_printf(p.fatal ? msg::star_error : msg::star_warning, p.what.c_str(), name, p.line);
}
