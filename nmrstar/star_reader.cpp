#include "star_reader.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

enum TokenKind { tok_end, tok_data, tok_save, tok_loop, tok_stop, tok_global, tok_tag, tok_value };

struct Token {
  TokenKind kind;
  std::string_view text;  // name after data_/save_, the tag, or the value
  long line;
  char delimiter = '\0';  // of a value: ';' text block, '\'' or '"' quotes, '\0' none
};

// White space by character: one table look-up per character of the file, where most of the
// reading time goes.
constexpr std::array<bool, 256> space_table = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[c] = true;
  return table;
}();

bool is_space(char c) { return space_table[static_cast<unsigned char>(c)]; }

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

void fail(StarReader& r, long line, const char* what) {
  r.problems.push_back({true, line, what});
  r.failed = true;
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
    } else if (!is_space(c)) {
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

Token lex(StarReader& r) {
  if (r.failed) return {tok_end, {}, r.line};
  skip_blank(r);
  const std::string_view t = r.text;
  if (r.pos >= t.size()) return {tok_end, {}, r.line};
  const long line = r.line;
  const char c = t[r.pos];
  const bool line_start = r.pos == 0 || t[r.pos - 1] == '\n';

  if (c == ';' && line_start) {
    // Text block: up to the next line that begins with ";".
    std::size_t begin = r.pos + 1;
    std::size_t close = t.find("\n;", begin);
    if (close == std::string_view::npos) {
      fail(r, line, "unterminated text block");
      return {tok_end, {}, line};
    }
    for (std::size_t i = r.pos; i < close + 1; ++i)
      if (t[i] == '\n') ++r.line;
    r.pos = close + 2;
    std::string_view value = t.substr(begin, close - begin);
    if (!value.empty() && value.front() == '\n') value.remove_prefix(1);
    return {tok_value, value, line, ';'};
  }
  if (c == '\'' || c == '"') {
    // A quoted value ends at the same quote followed by white space (or the end of the file);
    // it cannot span lines.
    std::size_t i = r.pos + 1;
    for (; i < t.size() && t[i] != '\n'; ++i) {
      if (t[i] == c && (i + 1 == t.size() || is_space(t[i + 1]))) break;
    }
    if (i >= t.size() || t[i] == '\n') {
      fail(r, line, "unterminated quoted value");
      return {tok_end, {}, line};
    }
    std::string_view value = t.substr(r.pos + 1, i - r.pos - 1);
    r.pos = i + 1;
    return {tok_value, value, line, c};
  }
  const std::size_t begin = r.pos;
  std::size_t end = begin;
  while (end < t.size() && !is_space(t[end])) ++end;
  r.pos = end;
  std::string_view word = t.substr(begin, end - begin);
  if (word[0] == '_') return {tok_tag, word, line};
  // Every keyword has "_" as its fifth or seventh character; most values do not.
  const bool maybe_keyword =
      word.size() >= 5 && (word[4] == '_' || (word.size() == 7 && word[6] == '_'));
  if (!maybe_keyword) return {tok_value, word, line};
  if (starts_with_nocase(word, "data_")) return {tok_data, word.substr(5), line};
  if (starts_with_nocase(word, "save_")) return {tok_save, word.substr(5), line};
  if (word.size() == 5 && starts_with_nocase(word, "loop_")) return {tok_loop, word, line};
  if (word.size() == 5 && starts_with_nocase(word, "stop_")) return {tok_stop, word, line};
  if (word.size() == 7 && starts_with_nocase(word, "global_")) return {tok_global, word, line};
  return {tok_value, word, line};
}

Token next_token(StarReader& r) {
  if (r.has_pending) {
    r.has_pending = false;
    return {static_cast<TokenKind>(r.pending_kind), r.pending_text, r.pending_line,
            r.pending_delimiter};
  }
  return lex(r);
}

void push_back(StarReader& r, const Token& tok) {
  r.has_pending = true;
  r.pending_kind = tok.kind;
  r.pending_text = tok.text;
  r.pending_line = tok.line;
  r.pending_delimiter = tok.delimiter;
}

void read_loop(StarReader& r, StarItem& item) {
  Token tok = next_token(r);
  while (tok.kind == tok_tag) {
    item.tags.push_back(tok.text);
    tok = next_token(r);
  }
  std::size_t in_row = 0;
  while (tok.kind == tok_value) {
    if (in_row == 0) item.row_lines.push_back(tok.line);
    item.values.push_back(tok.text);
    if (++in_row >= item.tags.size()) in_row = 0;
    tok = next_token(r);
  }
  // A loop cut short by a fatal problem is not reported again: it is not returned at all.
  if (r.failed) return;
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

void star_reader_init(StarReader& reader, std::string_view text) {
  reader = StarReader{};
  reader.text = text;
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
        return false;
      case tok_data:
        item.kind = StarItemKind::data_block;
        item.name = tok.text;
        return true;
      case tok_save:
        item.kind = tok.text.empty() ? StarItemKind::frame_end : StarItemKind::frame_begin;
        item.name = tok.text;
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
