// A cursor over the tokens of a STAR text that sees the text 64 bytes at a time as bit masks
// (16 bytes per instruction with SSE2, which every x86-64 processor has; byte by byte
// elsewhere): where the white space is, where tokens start, and which of them may be more
// than a plain word. Finding the next token then takes a few instructions whatever the blanks
// that align NMR-STAR's columns, and a run of plain words can be counted at once. It serves the
// fast NMR-STAR 3 scanner (star3_scan.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Bytes per window, and bytes read beyond it: a reserved word's seventh character lies up to
// six bytes further on, and masks come 16 bytes at a time.
inline constexpr std::size_t window_size = 64;
inline constexpr std::size_t window_lookahead = 16;

// Bit i of each mask stands for byte base + i of the text.
struct StarCursor {
  std::string_view text;      // the whole text
  std::size_t base = 0;       // first byte of the window
  std::uint64_t space = 0;    // white space (blank, tab, line feed, carriage return, form feed,
                              // vertical tab); bytes past the end of the text count as such
  std::uint64_t feeds = 0;    // line feeds
  std::uint64_t starts = 0;   // token starts not visited yet
  std::uint64_t special = 0;  // where a token start needs a closer look: it starts with '#',
                              // ';', a quote or '_', or its fifth or seventh byte is '_' (a
                              // reserved word, perhaps); other bits mean nothing
  long line = 1;              // line of text[base], from 1
};

// Sets the cursor before the first token of text (which must outlive it).
void cursor_start(StarCursor& c, std::string_view text);

// Moves the window on by its size, keeping the line count.
void cursor_next_window(StarCursor& c);

// Goes on from position q, at or after the window's base, where a token may start: after a
// quoted value, a text block or a comment, which the masks do not know as one token.
void cursor_jump(StarCursor& c, std::size_t q);

// Position of the next token's first byte (now visited), or npos at the end of the text.
inline std::size_t cursor_next(StarCursor& c) {
  while (c.starts == 0) {
    if (c.base + window_size >= c.text.size()) return std::string_view::npos;
    cursor_next_window(c);
  }
  const std::size_t p = c.base + static_cast<std::size_t>(__builtin_ctzll(c.starts));
  c.starts &= c.starts - 1;
  return p;
}

// The end of a word that runs past the window.
std::size_t cursor_long_word_end(const StarCursor& c);

// The bare word that starts at p, a token start of the window.
inline std::string_view cursor_word(const StarCursor& c, std::size_t p) {
  const std::uint64_t after = c.space >> (p - c.base);  // bit 0 is p itself, not space
  const std::size_t end =
      after != 0 ? p + static_cast<std::size_t>(__builtin_ctzll(after)) : cursor_long_word_end(c);
  return c.text.substr(p, (end < c.text.size() ? end : c.text.size()) - p);
}

// Number of bits set in x (the instruction that does it is not in the baseline x86-64 set,
// and the library's fallback is a call).
inline std::size_t bit_count(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return static_cast<std::size_t>((x * 0x0101010101010101) >> 56);
}

// Line of text[p], for p in the window.
inline long cursor_line(const StarCursor& c, std::size_t p) {
  const std::size_t offset = p - c.base;
  return c.line + static_cast<long>(bit_count(c.feeds & ((std::uint64_t{1} << offset) - 1)));
}
