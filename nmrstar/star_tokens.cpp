/*
 * Classifies bare words and finds where a quoted value closes, from plain character tests.
 */
#include "star_tokens.h"

// Only the capitals of s are folded, so prefix must be lower case: "DATA_x" matches "data_".
bool star_starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// word[0] needs a non-empty word. data_ and save_ are prefixes, while the other reserved words
// need their exact length, so "loop_x" is a value.
StarWord star_word_kind(std::string_view word) {
  if (word[0] == '_') return StarWord::tag;
  if (!star_maybe_reserved(word)) return StarWord::value;
  if (star_starts_with_nocase(word, "data_")) return StarWord::data;
  if (star_starts_with_nocase(word, "save_")) return StarWord::save;
  if (word.size() == 5 && star_starts_with_nocase(word, "loop_")) return StarWord::loop;
  if (word.size() == 5 && star_starts_with_nocase(word, "stop_")) return StarWord::stop;
  if (word.size() == 7 && star_starts_with_nocase(word, "global_")) return StarWord::global;
  return StarWord::value;
}

// In 'O'Brien's protein' the inner quotes are followed by B and s, so only the last one closes.
std::size_t star_quote_close(std::string_view text, std::size_t open) {
  const char quote = text[open];
  for (std::size_t i = open + 1; i < text.size() && text[i] != '\n'; ++i)
    if (text[i] == quote && (i + 1 == text.size() || star_is_space(text[i + 1]))) return i;
  return std::string_view::npos;
}
