// The chemical-shift loops of an NMR-STAR 2.1 entry, read line by line as the statistics
// harvest has always read them: a loop's rows follow the line whose first word begins with
// "_Chem_shift_ambiguity_code" (the last tag of its header) and end at a line whose first word
// is "stop_"; every other line of the file is passed over. The loop's header tells the row
// layout: _Residue_author_seq_code as second tag puts the author's residue number second.
#pragma once

#include <cstdio>
#include <string_view>

#include "entry_pieces.h"
#include "nmrstar21_row.h"

// What has been seen of the header of the loop being read, from "loop_" on.
struct LoopHeader {
  bool open = false;           // reading tag lines after "loop_"
  int tags = 0;                // tag lines seen so far
  bool author_second = false;  // the second tag is _Residue_author_seq_code (only while open)
};

// Follows a loop header line by line: updates header with the line's first token.
void note_header_token(LoopHeader& header, std::string_view token);

struct Star21Loops {
  EntryPieces pieces;                     // the entry's lines
  RowLayout layout = RowLayout::plain;    // layout of the loop being read
};

// Where the reading of a loop's rows stands after star21_next_row.
enum class Star21Step {
  row,             // a shift row was read into the row
  loop_end,        // the loop's "stop_" line
  unexpected_end,  // the file ended inside the loop
};

// Prepares reader for the open 2.1 entry fp (its storage is kept from earlier files).
void star21_loops_start(Star21Loops& reader, FILE* fp);

// Passes over lines up to the next shift loop's last header tag. Returns false at the end of
// the file; true when the loop's rows follow (reader.layout is then theirs).
bool star21_next_loop(Star21Loops& reader);

// Reads on to the next shift row of the current loop (lines that do not scan as rows are
// passed over), to the loop's "stop_" line or to the end of the file. Inline: it runs once per
// row of every loop, and a call per row is a measurable part of the harvest.
inline Star21Step star21_next_row(Star21Loops& reader, ShiftRow& row) {
  while (const char* piece = entry_next_piece(reader.pieces)) {
    if (parse_shift_row(piece, reader.layout, row)) return Star21Step::row;
    if (first_token(piece) == "stop_") return Star21Step::loop_end;
  }
  return Star21Step::unexpected_end;
}
