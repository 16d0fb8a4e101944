/*
 * Reads a file in blocks into one buffer and hands out pieces: a line with its newline, or at most
 * entry_piece_max bytes. Each piece is ended in place by a NUL written over the next byte, and
 * that byte is restored on the next call. entry_reader_start must come first, and a returned
 * pointer holds only until the following call.
 */
#include "entry_reader.h"

#include <cstring>

#include "guarded.h"

void entry_reader_start(EntryReader& reader, FILE* fp) {
  // One byte beyond the block, so the NUL can be written after a full block.
  if (reader.buf.empty())
    GUARDED_RESIZE(reader.buf, entry_block_size + 1, "reader.buf");
  reader.fp = fp;
  reader.begin = 0;
  reader.end = 0;
  reader.cut = 0;
  reader.at_eof = false;
}

namespace {

// Moves the unread bytes to the front of the buffer and reads more behind them.
void refill(EntryReader& reader) {
  const std::size_t kept = reader.end - reader.begin;
  if (kept > 0 && reader.begin > 0)
    std::memmove(reader.buf.data(), reader.buf.data() + reader.begin, kept);
  reader.begin = 0;
  reader.end = kept;
  while (!reader.at_eof && reader.end < entry_block_size) {
    std::size_t got =
        std::fread(reader.buf.data() + reader.end, 1, entry_block_size - reader.end, reader.fp);
    reader.end += got;
    if (got == 0) reader.at_eof = true;
  }
}

}  // namespace

const char* entry_next_piece(EntryReader& reader) {
  // cut is 0 only when no byte is overwritten; after any piece it is at least 1.
  if (reader.cut != 0) {
    reader.buf[reader.cut] = reader.cut_saved;
    reader.cut = 0;
  }
  for (;;) {
    char* start = reader.buf.data() + reader.begin;
    const std::size_t avail = reader.end - reader.begin;
    const std::size_t window = avail < entry_piece_max ? avail : entry_piece_max;
    const void* feed = std::memchr(start, '\n', window);
    std::size_t len = 0;
    if (feed != nullptr)
      len = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
    else if (avail >= entry_piece_max || (reader.at_eof && avail > 0))
      len = window;
    if (len > 0) {
      reader.begin += len;
      reader.cut = reader.begin;
      reader.cut_saved = reader.buf[reader.cut];
      reader.buf[reader.cut] = '\0';
      return start;
    }
    // End of file with nothing left to read gives nullptr.
    if (reader.at_eof) return nullptr;
    refill(reader);
  }
}
