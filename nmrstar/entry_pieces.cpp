#include "entry_pieces.h"

#include <cerrno>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

void entry_pieces_start(EntryPieces& reader, FILE* fp) {
  if (reader.buf.size() < entry_buffer_size) reader.buf.resize(entry_buffer_size);
  reader.fp = fp;
  reader.begin = 0;
  reader.end = 0;
  reader.cut = 0;
  reader.feed_base = 1;
  reader.at_eof = false;
  reader.read_error = 0;
}

namespace {

// Bit i set when p[i] is a line feed, for i from 0 to 63.
std::uint64_t line_feeds_of_64(const char* p) {
#ifdef __SSE2__
  const __m128i feed = _mm_set1_epi8('\n');
  std::uint64_t mask = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    mask |= static_cast<std::uint64_t>(
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feed))))
            << (16 * i);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(p[i] == '\n') << i;
  return mask;
#endif
}

// Offset of the first line feed in buf[from, limit), or limit when there is none. Entry lines
// are short (50 bytes on average): the line feeds of a 64-byte window are found at once and
// kept, so consecutive lines in one window cost a bit scan each instead of a search.
// REQUIRES: limit <= reader.end; the padding keeps every window inside the buffer.
std::size_t find_line_feed(EntryPieces& reader, std::size_t from, std::size_t limit) {
  std::size_t base = from & ~std::size_t{63};
  if (base != reader.feed_base) {
    reader.feed_base = base;
    reader.feed_mask = line_feeds_of_64(reader.buf.data() + base);
  }
  std::uint64_t mask = reader.feed_mask & (~std::uint64_t{0} << (from - base));
  while (mask == 0) {
    base += 64;
    if (base >= limit) return limit;
    reader.feed_base = base;
    reader.feed_mask = mask = line_feeds_of_64(reader.buf.data() + base);
  }
  const std::size_t at = base + static_cast<std::size_t>(__builtin_ctzll(mask));
  return at < limit ? at : limit;
}

// Puts back the byte that the last piece's terminator replaced.
void restore_cut(EntryPieces& reader) {
  if (reader.cut != 0) {
    reader.buf[reader.cut] = reader.cut_saved;
    reader.cut = 0;
  }
}

// Notes the end of the file after a read that gave nothing: a read error is kept.
void note_end(EntryPieces& reader) {
  reader.at_eof = true;
  if (std::ferror(reader.fp)) reader.read_error = errno != 0 ? errno : EIO;
}

// Moves the unread bytes to the front of the buffer and reads more behind them.
void refill(EntryPieces& reader) {
  const std::size_t kept = reader.end - reader.begin;
  if (kept > 0 && reader.begin > 0)
    std::memmove(reader.buf.data(), reader.buf.data() + reader.begin, kept);
  reader.begin = 0;
  reader.end = kept;
  reader.feed_base = 1;  // the buffer's bytes moved: no window is known
  while (!reader.at_eof && reader.end < entry_block_size) {
    std::size_t got =
        std::fread(reader.buf.data() + reader.end, 1, entry_block_size - reader.end, reader.fp);
    reader.end += got;
    if (got == 0) note_end(reader);
  }
}

}  // namespace

const char* entry_next_piece(EntryPieces& reader) {
  restore_cut(reader);
  for (;;) {
    char* start = reader.buf.data() + reader.begin;
    const std::size_t avail = reader.end - reader.begin;
    const std::size_t window = avail < entry_piece_max ? avail : entry_piece_max;
    const std::size_t feed = find_line_feed(reader, reader.begin, reader.begin + window);
    std::size_t len = 0;
    if (feed < reader.begin + window)
      len = feed - reader.begin + 1;
    else if (avail >= entry_piece_max || (reader.at_eof && avail > 0))
      len = window;
    if (len > 0) {
      reader.begin += len;
      reader.cut = reader.begin;
      reader.cut_saved = reader.buf[reader.cut];
      reader.buf[reader.cut] = '\0';
      return start;
    }
    if (reader.at_eof) return nullptr;
    refill(reader);
  }
}

std::string_view entry_pieces_peek(EntryPieces& reader) {
  restore_cut(reader);
  if (reader.begin == reader.end && !reader.at_eof) refill(reader);
  return std::string_view(reader.buf.data() + reader.begin, reader.end - reader.begin);
}

void entry_pieces_take_rest(EntryPieces& reader, std::string& text) {
  restore_cut(reader);
  text.append(reader.buf.data() + reader.begin, reader.end - reader.begin);
  reader.begin = reader.end;
  while (!reader.at_eof) {
    const std::size_t got = std::fread(reader.buf.data(), 1, entry_block_size, reader.fp);
    text.append(reader.buf.data(), got);
    if (got == 0) note_end(reader);
  }
  reader.begin = reader.end = 0;
  reader.feed_base = 1;
}

std::string_view entry_pieces_whole(EntryPieces& reader, std::string& spill) {
  const std::string_view block = entry_pieces_peek(reader);
  if (reader.at_eof) {
    reader.begin = reader.end;
    return block;
  }
  spill.clear();
  entry_pieces_take_rest(reader, spill);
  return spill;
}
