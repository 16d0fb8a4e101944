#include "star3_scan.h"

#include <cstring>

#include "star_cursor.h"
#include "star_tokens.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The fields of a row that a column can fill, in the order of Star3Columns.
std::string_view Star3ShiftRow::*const row_fields[] = {
    &Star3ShiftRow::value,      &Star3ShiftRow::id,       &Star3ShiftRow::entity_assembly,
    &Star3ShiftRow::comp_index, &Star3ShiftRow::comp_id,  &Star3ShiftRow::atom_id,
    &Star3ShiftRow::atom_type,  &Star3ShiftRow::ambiguity};
constexpr int list_field = 8;  // the column of the list ID, taken from the first row only

// The loop being read: its tags and values, and when it is a shift loop, where each column
// goes.
struct LoopScan {
  std::vector<std::string_view> tags;
  std::size_t values = 0;             // values read so far
  std::size_t column = 0;             // column of the next value (shift loops only)
  Star3ShiftList* shifts = nullptr;   // the list filled, or null for another loop
  std::vector<signed char> field_of;  // per column: index in row_fields, list_field or -1
};

// Decides, at the loop's first value or at its stop_, whether it is a shift loop; if so adds
// its list to lists, starting on start_line.
void begin_values(LoopScan& loop, long start_line, std::string_view frame,
                  std::vector<Star3ShiftList>& lists) {
  loop.values = 0;
  loop.column = 0;
  loop.shifts = nullptr;
  const Star3Columns k = star3_columns(loop.tags);
  if (k.val < 0) return;
  const int columns[] = {k.val, k.id, k.assembly, k.index, k.comp, k.atom, k.type, k.amb, k.list};
  loop.field_of.assign(loop.tags.size(), -1);
  for (int f = 0; f <= list_field; ++f)  // each from its own tag, so in a column of its own
    if (columns[f] >= 0)
      loop.field_of[static_cast<std::size_t>(columns[f])] = static_cast<signed char>(f);
  Star3ShiftList& list = lists.emplace_back();
  list.line = start_line;
  list.list_id = frame;
  loop.shifts = &list;
}

// Takes a value of a shift loop: a new row, starting on line, at its first column, and the
// field the value fills (value is needed only where wants_text).
void take_shift_value(LoopScan& loop, std::string_view value, long line) {
  std::vector<Star3ShiftRow>& rows = loop.shifts->rows;
  if (loop.column == 0) rows.push_back({".", ".", ".", ".", ".", ".", ".", ".", line});
  if (const int f = loop.field_of[loop.column]; f >= 0) {
    if (f < list_field) {
      rows.back().*row_fields[f] = value;
    } else if (rows.size() == 1) {
      loop.shifts->list_id = value;
    }
  }
  if (++loop.column == loop.field_of.size()) loop.column = 0;
  ++loop.values;
}

// Whether the next value of a shift loop fills a field.
bool wants_text(const LoopScan& loop) { return loop.field_of[loop.column] >= 0; }

// Takes the values at the front of the unvisited starts that need no closer look, window
// after window, up to the first token that does (left unvisited) or the end of the text. In a
// loop other than a shift loop they are only counted.
void take_plain_values(StarCursor& c, LoopScan& loop) {
  for (;;) {
    const std::uint64_t special = c.starts & c.special;
    const std::uint64_t plain = special ? c.starts & ((special & (~special + 1)) - 1) : c.starts;
    if (loop.shifts == nullptr) {
      loop.values += bit_count(plain);
    } else {
      for (std::uint64_t m = plain; m != 0; m &= m - 1) {
        const std::size_t p = c.base + static_cast<std::size_t>(__builtin_ctzll(m));
        take_shift_value(loop, wants_text(loop) ? cursor_word(c, p) : std::string_view{},
                         loop.column == 0 ? cursor_line(c, p) : 0);
      }
    }
    c.starts &= ~plain;
    if (c.starts != 0 || c.base + window_size >= c.text.size()) return;
    cursor_next_window(c);
  }
}

enum class Expect { item, pair_value, loop_tag, loop_value };

// A token looked at closely. The text and line of a bare word are found from the cursor only
// where they are needed (the cursor stays in the word's window); those of a quoted value or a
// text block are taken before the cursor moves past it.
struct ScanToken {
  StarWord kind = StarWord::value;
  bool bare = true;       // a bare word
  std::string_view text;  // the value, when not bare
  long line = 0;          // its line, when not bare
};

// Reads the token at p, a token start that is not a comment. Returns false at an unterminated
// quote or text block.
bool read_token(StarCursor& c, std::size_t p, ScanToken& t) {
  const std::string_view text = c.text;
  t = ScanToken{};
  if (text[p] == ';' && (p == 0 || text[p - 1] == '\n')) {
    const std::size_t close = star_text_block_close(text, p);
    if (close == npos) return false;
    t = {StarWord::value, false, star_text_block_value(text, p, close), cursor_line(c, p)};
    cursor_jump(c, close + 2);
  } else if (text[p] == '\'' || text[p] == '"') {
    const std::size_t close = star_quote_close(text, p);
    if (close == npos) return false;
    t = {StarWord::value, false, text.substr(p + 1, close - p - 1), cursor_line(c, p)};
    cursor_jump(c, close + 1);
  } else if (text[p] == '_') {
    t.kind = StarWord::tag;
  } else if ((p + 4 < text.size() && text[p + 4] == '_') ||
             (p + 6 < text.size() && text[p + 6] == '_')) {
    t.kind = star_word_kind(cursor_word(c, p));  // perhaps a reserved word
  }
  return true;
}

// The text of token t, read at p.
std::string_view text_of(const StarCursor& c, std::size_t p, const ScanToken& t) {
  return t.bare ? cursor_word(c, p) : t.text;
}

// The line of token t, read at p.
long line_of(const StarCursor& c, std::size_t p, const ScanToken& t) {
  return t.bare ? cursor_line(c, p) : t.line;
}

}  // namespace

bool scan_nmrstar3_shift_lists(std::string_view text, std::vector<Star3ShiftList>& lists) {
  lists.clear();
  StarCursor c;
  cursor_start(c, text);
  Expect expect = Expect::item;
  LoopScan loop;
  long loop_line = 0;  // line of the loop's loop_
  std::string_view frame;
  for (;;) {
    if (expect == Expect::loop_value) take_plain_values(c, loop);
    const std::size_t p = cursor_next(c);
    if (p == npos) break;
    if (text[p] == '#') {
      const void* feed = std::memchr(text.data() + p, '\n', text.size() - p);
      cursor_jump(c, feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text.data())
                          : text.size());
      continue;
    }
    ScanToken t;
    if (!read_token(c, p, t)) return false;
    const StarWord kind = t.kind;
    switch (expect) {
      case Expect::item:
        if (kind == StarWord::tag) expect = Expect::pair_value;
        if (kind == StarWord::value || kind == StarWord::stop) return false;
        if (kind == StarWord::save && text_of(c, p, t).size() > 5)
          frame = text_of(c, p, t).substr(5);
        if (kind == StarWord::loop) {
          expect = Expect::loop_tag;
          loop.tags.clear();
          loop_line = line_of(c, p, t);
        }
        break;
      case Expect::pair_value:
        if (kind != StarWord::value) return false;
        expect = Expect::item;
        break;
      case Expect::loop_tag:
        if (kind == StarWord::tag) {
          loop.tags.push_back(text_of(c, p, t));
          break;
        }
        if (kind == StarWord::stop) {  // a loop without rows
          begin_values(loop, loop_line, frame, lists);
          expect = Expect::item;
          break;
        }
        if (kind != StarWord::value || loop.tags.empty()) return false;
        begin_values(loop, loop_line, frame, lists);
        expect = Expect::loop_value;
        [[fallthrough]];
      case Expect::loop_value:
        if (kind == StarWord::stop) {
          if (loop.values % loop.tags.size() != 0) return false;  // a short last row
          if (loop.shifts != nullptr) collapse_proton_groups(loop.shifts->rows);
          expect = Expect::item;
        } else if (kind != StarWord::value) {
          return false;
        } else if (loop.shifts != nullptr) {
          take_shift_value(loop, text_of(c, p, t), line_of(c, p, t));
        } else {
          ++loop.values;
        }
        break;
    }
  }
  return expect == Expect::item;
}
