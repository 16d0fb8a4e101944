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
  EntryPieces pieces;                   // the entry's lines
  RowLayout layout = RowLayout::plain;  // layout of the loop being read
  // Where the text stands, so that a cut file is told from a whole one at its end.
  bool at_line_start = true;   // the next piece starts a line
  bool in_text_block = false;  // inside a ";" text block
  bool open_quote = false;     // the last piece that did not end its line ends
                               // inside a quoted value
};

// True when line (NUL-terminated) ends inside a quoted value: a word opened by ' or " whose
// closing quote (the same quote followed by white space) is missing.
bool ends_inside_quote(const char* line);

// Follows the text block and quote state over one piece just handed out.
inline void note_piece(Star21Loops& reader, const char* piece) {
  if (reader.at_line_start && piece[0] == ';') reader.in_text_block = !reader.in_text_block;
  reader.at_line_start = entry_piece_ends_line(reader.pieces);
  if (!reader.at_line_start) reader.open_quote = !reader.in_text_block && ends_inside_quote(piece);
}

// The refusal of a cut file, with its name and star21_cut_problem's reason.
inline constexpr char msg_entry_cut[] = "Error: '%s' is cut short: %s.\n";

// Why a file that star21_next_loop read to its end was cut short, or null when it ends where
// a whole entry can: inside a text block, or inside a quoted value of its last line.
const char* star21_cut_problem(const Star21Loops& reader);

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
    note_piece(reader, piece);
    if (parse_shift_row(piece, reader.layout, row)) return Star21Step::row;
    if (first_token(piece) == "stop_") return Star21Step::loop_end;
  }
  return Star21Step::unexpected_end;
}
