#include "star_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "star_tokens.h"

namespace {

enum TokenKind { tok_end, tok_data, tok_save, tok_loop, tok_stop, tok_global, tok_tag, tok_value };

struct Token {
  TokenKind kind;
  std::string_view text;  // name after data_/save_, the tag, or the value
  long line;
  char delimiter = '\0';  // of a value: ';' text block, '\'' or '"' quotes, '\0' none
  std::size_t begin = 0;  // byte of the text where the token starts (its quote, if any)
};

void fail(StarReader& r, long line, std::string what) {
  r.problems.push_back({true, line, std::move(what)});
  r.failed = true;
}

bool refuses_damage(const StarReader& r) { return r.rules == StarRules::refuse; }

// Whether the token at begin is the first thing on its line (blanks before it aside).
bool starts_line(std::string_view text, std::size_t begin) {
  while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t')) --begin;
  return begin == 0 || text[begin - 1] == '\n';
}

// Skips white space and comments; counts lines. Works on local copies of the position and the
// line so that they stay in registers over the long runs of blanks that align NMR-STAR columns.
void skip_blank(StarReader& r) {
  const char* const data = r.text.data();
  const std::size_t size = r.text.size();
  std::size_t pos = r.pos;
  long line = r.line;
  while (pos < size) {
    const char c = data[pos];
    if (c == '\n') {
      ++line;
    } else if (!star_is_space(c)) {
      if (c != '#') break;
      const void* feed = std::memchr(data + pos, '\n', size - pos);
      pos = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - data) : size;
      continue;
    }
    ++pos;
  }
  r.pos = pos;
  r.line = line;
}

// The token at r.pos, where blanks and comments were skipped.
Token lex_token(StarReader& r) {
  const std::string_view t = r.text;
  if (r.pos >= t.size()) return {tok_end, {}, r.line};
  const long line = r.line;
  const char c = t[r.pos];
  const bool line_start = r.pos == 0 || t[r.pos - 1] == '\n';

  if (c == ';' && line_start) {
    const std::size_t close = star_text_block_close(t, r.pos);
    if (close == std::string_view::npos) {
      fail(r, line, "unterminated text block");
      return {tok_end, {}, line};
    }
    const std::string_view value = star_text_block_value(t, r.pos, close);
    for (std::size_t i = r.pos; i < close + 1; ++i)
      if (t[i] == '\n') ++r.line;
    r.pos = close + 2;
    return {tok_value, value, line, ';'};
  }
  if (c == '\'' || c == '"') {
    const std::size_t close = star_quote_close(t, r.pos);
    if (close == std::string_view::npos) {
      fail(r, line, "unterminated quoted value");
      return {tok_end, {}, line};
    }
    const std::string_view value = t.substr(r.pos + 1, close - r.pos - 1);
    r.pos = close + 1;
    return {tok_value, value, line, c};
  }
  const std::size_t begin = r.pos;
  std::size_t end = begin;
  while (end < t.size() && !star_is_space(t[end])) ++end;
  r.pos = end;
  std::string_view word = t.substr(begin, end - begin);
  switch (star_word_kind(word)) {
    case StarWord::tag:
      return {tok_tag, word, line};
    case StarWord::data:
      return {tok_data, word.substr(5), line};
    case StarWord::save:
      return {tok_save, word.substr(5), line};
    case StarWord::loop:
      return {tok_loop, word, line};
    case StarWord::stop:
      return {tok_stop, word, line};
    case StarWord::global:
      return {tok_global, word, line};
    case StarWord::value:
      break;
  }
  return {tok_value, word, line};
}

// The next token, with the byte it starts at (after the blanks and comments before it).
Token lex(StarReader& r) {
  if (r.failed) return {tok_end, {}, r.line};
  skip_blank(r);
  const std::size_t begin = r.pos;
  Token tok = lex_token(r);
  tok.begin = begin;
  return tok;
}

Token next_token(StarReader& r) {
  if (r.has_pending) {
    r.has_pending = false;
    return {static_cast<TokenKind>(r.pending_kind), r.pending_text, r.pending_line,
            r.pending_delimiter, r.pending_begin};
  }
  return lex(r);
}

void push_back(StarReader& r, const Token& tok) {
  r.has_pending = true;
  r.pending_kind = tok.kind;
  r.pending_text = tok.text;
  r.pending_line = tok.line;
  r.pending_delimiter = tok.delimiter;
  r.pending_begin = tok.begin;
}

void read_loop(StarReader& r, StarItem& item) {
  Token tok = next_token(r);
  while (tok.kind == tok_tag) {
    item.tags.push_back(tok.text);
    tok = next_token(r);
  }
  std::size_t in_row = 0;
  // Under StarRules::refuse: whether the first rows each start a line of their own, and the
  // first row after them that does not (the row before it is the likely damaged one).
  bool rows_start_lines = true;
  long damaged_line = 0;
  while (tok.kind == tok_value) {
    if (in_row == 0) {
      const std::size_t row = item.row_lines.size();
      if (refuses_damage(r) && damaged_line == 0) {
        const bool at_line_start = starts_line(r.text, tok.begin);
        if (row < 2)
          rows_start_lines = rows_start_lines && at_line_start;
        else if (rows_start_lines && !at_line_start)
          damaged_line = item.row_lines.back();
      }
      item.row_lines.push_back(tok.line);
    }
    item.values.push_back(tok.text);
    if (++in_row >= item.tags.size()) in_row = 0;
    tok = next_token(r);
  }
  // A loop cut short by a fatal problem is not reported again: it is not returned at all.
  if (r.failed) return;
  if (refuses_damage(r) && tok.kind == tok_end) {
    fail(r, tok.line,
         "the file ends inside the loop of line " + std::to_string(item.line) +
             " (no stop_): it is cut short");
    return;
  }
  if (refuses_damage(r) && !item.tags.empty() && item.values.size() % item.tags.size() != 0) {
    fail(r, damaged_line != 0 ? damaged_line : item.row_lines.back(),
         "the loop of line " + std::to_string(item.line) + " holds " +
             std::to_string(item.values.size()) + " values for its " +
             std::to_string(item.tags.size()) + " tags, not a whole number of rows: a value is " +
             (damaged_line != 0 ? "missing or extra on this row (the next starts inside a line)"
                                : "missing or extra"));
    return;
  }
  if (tok.kind != tok_stop) {
    r.problems.push_back({false, tok.line, "loop without stop_"});
    push_back(r, tok);
  }
  if (item.tags.empty() && !item.values.empty()) {
    r.problems.push_back({false, item.line, "loop without tags: its values are ignored"});
    item.values.clear();
    item.row_lines.clear();
  }
  if (!item.tags.empty() && item.values.size() % item.tags.size() != 0) {
    r.problems.push_back({false, item.row_lines.back(),
                          "last row of a loop has fewer values than tags: row ignored"});
    item.values.resize(item.values.size() - item.values.size() % item.tags.size());
    item.row_lines.pop_back();
  }
}

}  // namespace

void star_reader_init(StarReader& reader, std::string_view text, StarRules rules) {
  reader = StarReader{};
  reader.text = text;
  reader.rules = rules;
  if (rules != StarRules::refuse) return;
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    fail(reader, 1 + static_cast<long>(std::count(text.begin(), text.begin() + nul, '\n')),
         "a NUL byte (a damaged file)");
}

bool star_next_item(StarReader& r, StarItem& item) {
  item.kind = StarItemKind::end;
  item.name = {};
  item.value = {};
  item.value_delimiter = '\0';
  item.tags.clear();
  item.values.clear();
  item.row_lines.clear();
  for (;;) {
    Token tok = next_token(r);
    item.line = tok.line;
    switch (tok.kind) {
      case tok_end:
        if (refuses_damage(r) && !r.failed && !r.frame.empty())
          fail(r, tok.line,
               "the file ends inside the save frame save_" + std::string(r.frame) + " of line " +
                   std::to_string(r.frame_line) + " (no save_): it is cut short");
        return false;
      case tok_data:
        item.kind = StarItemKind::data_block;
        item.name = tok.text;
        return true;
      case tok_save:
        item.kind = tok.text.empty() ? StarItemKind::frame_end : StarItemKind::frame_begin;
        item.name = tok.text;
        r.frame = tok.text;
        r.frame_line = tok.line;
        return true;
      case tok_loop:
        item.kind = StarItemKind::loop;
        read_loop(r, item);
        return !r.failed;
      case tok_tag: {
        Token value = next_token(r);
        if (value.kind != tok_value) {
          // Tags without values (a loop that lost its loop_): one report for the run of them.
          if (!r.failed) r.problems.push_back({false, tok.line, "tag without a value"});
          while (value.kind == tok_tag) value = next_token(r);
          push_back(r, value);
          continue;
        }
        item.kind = StarItemKind::pair;
        item.name = tok.text;
        item.value = value.text;
        item.value_delimiter = value.delimiter;
        return true;
      }
      case tok_stop:
        r.problems.push_back({false, tok.line, "stop_ outside a loop"});
        continue;
      case tok_value: {
        // Values outside a loop and without a tag: one report for the whole run of them.
        r.problems.push_back({false, tok.line, "value without a tag"});
        Token more = next_token(r);
        while (more.kind == tok_value) more = next_token(r);
        push_back(r, more);
        continue;
      }
      case tok_global:
        continue;
    }
  }
}

int star_column(const StarItem& loop, std::string_view tag) {
  for (std::size_t i = 0; i < loop.tags.size(); ++i)
    if (loop.tags[i] == tag) return static_cast<int>(i);
  return -1;
}

bool is_star_text(std::string_view text) {
  StarReader reader;
  star_reader_init(reader, text);
  skip_blank(reader);
  if (reader.pos >= text.size()) return false;
  const std::string_view rest = text.substr(reader.pos);
  const std::string_view word = rest.substr(0, std::min(rest.size(), std::size_t{7}));
  return word[0] == '_' || star_starts_with_nocase(word, "data_") ||
         star_starts_with_nocase(word, "save_") || star_starts_with_nocase(word, "loop_") ||
         star_starts_with_nocase(word, "global_");
}
