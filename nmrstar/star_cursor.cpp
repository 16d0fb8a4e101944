#include "star_cursor.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "star_tokens.h"

namespace {

// The masks of one window.
struct WindowBits {
  std::uint64_t space, feeds, special;  // as in StarCursor
};

// The masks of the window at p, whose lookahead must be readable too.
[[gnu::always_inline]] inline WindowBits window_bits_at(const char* p) {
  std::uint64_t space = 0, feeds = 0, marks = 0, underscore = 0, ahead = 0;
#ifdef __SSE2__
  // Tab to carriage return are the bytes 9 to 13: minus 9 they are the only ones at most 4.
  // The quotes and '#' lie within '"' to '\'', so one range test finds them, and the '$', '%'
  // and '&' in between only cost a closer look at the tokens they start.
  const __m128i nine = _mm_set1_epi8(9), four = _mm_set1_epi8(4), blank = _mm_set1_epi8(' ');
  const __m128i feed = _mm_set1_epi8('\n'), dquote = _mm_set1_epi8('"'), five = _mm_set1_epi8(5);
  const __m128i semicolon = _mm_set1_epi8(';'), under = _mm_set1_epi8('_');
  auto in_range = [](__m128i v, __m128i low, __m128i width) {  // low <= v <= low + width
    const __m128i d = _mm_sub_epi8(v, low);
    return _mm_cmpeq_epi8(_mm_min_epu8(d, width), d);
  };
  auto bits = [](__m128i m, std::size_t k) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m))) << (16 * k);
  };
  auto load = [p](std::size_t k) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
  };
  for (std::size_t k = 0; k < window_size / 16; ++k) {
    const __m128i v = load(k);
    space |= bits(_mm_or_si128(in_range(v, nine, four), _mm_cmpeq_epi8(v, blank)), k);
    feeds |= bits(_mm_cmpeq_epi8(v, feed), k);
    marks |= bits(_mm_or_si128(in_range(v, dquote, five), _mm_cmpeq_epi8(v, semicolon)), k);
    underscore |= bits(_mm_cmpeq_epi8(v, under), k);
  }
  ahead = bits(_mm_cmpeq_epi8(load(window_size / 16), under), 0);
#else
  for (std::size_t i = 0; i < window_size; ++i) {
    const char ch = p[i];
    space |= static_cast<std::uint64_t>(star_is_space(ch)) << i;
    feeds |= static_cast<std::uint64_t>(ch == '\n') << i;
    marks |= static_cast<std::uint64_t>((ch >= '"' && ch <= '\'') || ch == ';') << i;
    underscore |= static_cast<std::uint64_t>(ch == '_') << i;
  }
  for (std::size_t i = 0; i < window_lookahead; ++i)
    ahead |= static_cast<std::uint64_t>(p[window_size + i] == '_') << i;
#endif
  const std::uint64_t reserved =
      underscore >> 4 | ahead << (window_size - 4) | underscore >> 6 | ahead << (window_size - 6);
  return {space, feeds, marks | underscore | reserved};
}

// The masks of the window at base; bytes past the end of the text count as blanks.
[[gnu::always_inline]] inline WindowBits window_bits(std::string_view text, std::size_t base) {
  if (base + window_size + window_lookahead <= text.size())
    return window_bits_at(text.data() + base);
  char tail[window_size + window_lookahead];
  std::memset(tail, ' ', sizeof tail);
  if (base < text.size())
    std::memcpy(tail, text.data() + base, std::min(text.size() - base, sizeof tail));
  return window_bits_at(tail);
}

// Makes the window start at base. A token starts at base unless it is white space or
// continues a word (after_space false).
void load_window(StarCursor& c, std::size_t base, bool after_space) {
  const WindowBits w = window_bits(c.text, base);
  c.base = base;
  c.space = w.space;
  c.feeds = w.feeds;
  c.special = w.special;
  c.starts = ~w.space & (w.space << 1 | static_cast<std::uint64_t>(after_space));
}

// Number of line feeds among the n bytes at p.
long count_line_feeds(const char* p, std::size_t n) {
  long count = 0;
  std::size_t i = 0;
#ifdef __SSE2__
  // A line feed compares to -1 in its byte, so subtracting the comparisons counts them per
  // byte lane; the lanes are added up before any of them can pass 255.
  const __m128i feed = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  while (i + 16 <= n) {
    __m128i lanes = zero;
    for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, feed));
    }
    const __m128i sums = _mm_sad_epu8(lanes, zero);
    count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
  }
#endif
  for (; i < n; ++i) count += p[i] == '\n';
  return count;
}

}  // namespace

void cursor_start(StarCursor& c, std::string_view text) {
  c = StarCursor{};
  c.text = text;
  load_window(c, 0, true);
}

void cursor_next_window(StarCursor& c) {
  c.line += static_cast<long>(bit_count(c.feeds));
  load_window(c, c.base + window_size, c.space >> 63);
}

void cursor_jump(StarCursor& c, std::size_t q) {
  if (q - c.base < window_size) {
    c.line = cursor_line(c, q);
  } else {
    c.line += static_cast<long>(bit_count(c.feeds)) +
              count_line_feeds(c.text.data() + c.base + window_size, q - c.base - window_size);
  }
  load_window(c, q, true);
}

std::size_t cursor_long_word_end(const StarCursor& c) {
  for (std::size_t w = c.base + window_size; w < c.text.size(); w += window_size)
    if (const std::uint64_t space = window_bits(c.text, w).space; space != 0)
      return w + static_cast<std::size_t>(__builtin_ctzll(space));
  return c.text.size();
}
