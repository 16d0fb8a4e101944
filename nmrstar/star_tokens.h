// The tokens of a STAR file: where a quoted value or a text block ends, and what a bare word
// (one written without quotes) is: a tag, one of the reserved words that structure the file
// (data_, save_, loop_, stop_, global_, matched without regard to case), or a value. The full
// STAR reader and the fast NMR-STAR 3 scanner both read tokens here, so that they can never
// disagree on a file's structure.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class StarWord { value, tag, data, save, loop, stop, global };

// White space by character: one table look-up per character, where most reading time goes.
inline constexpr std::array<bool, 256> star_space_table = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[c] = true;
  return table;
}();

inline bool star_is_space(char c) { return star_space_table[static_cast<unsigned char>(c)]; }

// Whether word could be a reserved word: every one has "_" as its fifth character, or as the
// seventh of seven; most values do not, so this settles them without any comparison.
inline bool star_maybe_reserved(std::string_view word) {
  return word.size() >= 5 && (word[4] == '_' || (word.size() == 7 && word[6] == '_'));
}

// Whether s begins with prefix (lower case) in any case: reserved words are matched so.
bool star_starts_with_nocase(std::string_view s, std::string_view prefix);

// The kind of the bare word (not empty, without white space). The name of a data block or
// save frame is what follows the reserved prefix ("save_" alone ends a frame).
StarWord star_word_kind(std::string_view word);

// The closing quote of the quoted value whose opening quote is text[open]: the next same quote
// followed by white space or by the end of the text. A quoted value cannot span lines, so
// npos when a line feed or the end of the text comes first ("O'Brien's" stays one value).
std::size_t star_quote_close(std::string_view text, std::size_t open);

// The text block that opens with the ";" at text[open] (first on its line) runs to the next
// line that begins with ";": returns the position of that line's line feed, or npos when
// there is none. Reading goes on right after the closing ";".
inline std::size_t star_text_block_close(std::string_view text, std::size_t open) {
  return text.find("\n;", open + 1);
}

// The value of the text block from text[open] to close: the lines between the two ";",
// without the line feed that ends the opening line.
inline std::string_view star_text_block_value(std::string_view text, std::size_t open,
                                              std::size_t close) {
  std::string_view value = text.substr(open + 1, close - open - 1);
  if (!value.empty() && value.front() == '\n') value.remove_prefix(1);
  return value;
}
