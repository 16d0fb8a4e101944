// Fast line input for NMR-STAR entry files. An entry is read in large blocks and handed out in
// the same pieces that line-by-line reading with a 100000-character buffer gives: a line, line
// feed included, or, for a longer line, successive pieces of at most 99999 characters, each
// handled as a line of its own. Each piece is NUL-terminated in place, so text after a NUL byte
// inside a line is not seen, as with C string handling of the line. The first block can be
// looked at before any piece is taken, which is how an entry's format is told cheaply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Longest piece handed out: what one read into a 100000-character line buffer can hold.
inline constexpr std::size_t entry_piece_max = 100000 - 1;
// Bytes read from the file at a time; several pieces long, so that a piece never needs more
// than one refill, and longer than nearly every BMRB entry (the largest of the shared
// NMR-STAR 3 entries has 3.8 MB), so that an entry read whole lies in the first block and is
// used where it lies (entry_pieces_whole) instead of being copied.
inline constexpr std::size_t entry_block_size = std::size_t{1} << 22;

// Bytes kept readable after a block: one for the piece terminator, and room for the line-feed
// search, which looks at 64 bytes at a time (bytes past the data are read, never used).
inline constexpr std::size_t entry_block_padding = 64;
// Size of the reader's storage. Callers that report allocation failures their own way allocate
// it beforehand (buf.resize); otherwise the first start allocates it (std::bad_alloc on failure).
inline constexpr std::size_t entry_buffer_size = entry_block_size + entry_block_padding;

struct EntryPieces {
  FILE* fp = nullptr;           // the open entry file (not owned)
  std::vector<char> buf;        // block storage plus entry_block_padding bytes
  std::size_t begin = 0;        // first unread byte in buf
  std::size_t end = 0;          // one past the last byte read into buf
  std::size_t feed_base = 1;    // 64-byte window of buf whose line feeds are in feed_mask
  std::uint64_t feed_mask = 0;  // bit i: buf[feed_base + i] is a line feed (1: no window)
  std::size_t cut = 0;          // where the last piece's terminator was written (0: none)
  char cut_saved = '\0';        // the byte the terminator replaced
  bool at_eof = false;          // the file has no more bytes (end of file or read error)
  int read_error = 0;           // errno of a read error that ended the file early, 0 if none
};

// Prepares reader for the open file fp, keeping its block storage from earlier files.
void entry_pieces_start(EntryPieces& reader, FILE* fp);

// The next piece, NUL-terminated, or null at the end of the file. A read error ends the file
// as the end of file would, and is kept in reader.read_error. The text stays valid until the
// next call.
const char* entry_next_piece(EntryPieces& reader);

// True when the piece entry_next_piece handed out last ends with its line's line feed (false
// for the first pieces of a long line and for a last line without one).
inline bool entry_piece_ends_line(const EntryPieces& reader) {
  return reader.cut > 0 && reader.buf[reader.cut - 1] == '\n';
}

// The unread bytes of the current block (the first block of the file when nothing was taken
// yet: up to entry_block_size bytes), without taking them. Empty at the end of the file.
// Valid until the next call on reader.
std::string_view entry_pieces_peek(EntryPieces& reader);

// Appends every unread byte of the file, NUL bytes and all, to text; the reader is then at
// the end of the file. For formats that are read whole rather than line by line.
void entry_pieces_take_rest(EntryPieces& reader, std::string& text);

// Every unread byte of the file, NUL bytes and all; the reader is then at the end of the file.
// A file that fits in the first block is handed out where it lies, without a copy; a longer
// one is copied into spill (its earlier content replaced). Valid until the next call on
// reader or on spill.
std::string_view entry_pieces_whole(EntryPieces& reader, std::string& spill);
