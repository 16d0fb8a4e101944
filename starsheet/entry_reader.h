// The one-pass reading of an NMR-STAR entry: a line state machine that copies the entry's
// descriptive parts (title, full citation, data-count / referencing / sample-condition loops,
// molecule names) to the output as "#" lines, passes the entry's own "#" lines to errout, and
// collects the rows of every shift loop (a loop whose header ends "_Chem_shift_ambiguity_code").
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "coilkit_records.h"

// Parse states.
inline constexpr int state_none = 0;           // nothing to copy
inline constexpr int state_text_tag = 11;      // title or citation tag seen, text not begun
inline constexpr int state_text = 12;          // inside that ";" text block: copy every line
inline constexpr int state_loop_tag = 21;      // data-count or referencing loop tag seen
inline constexpr int state_loop_body = 22;     // inside that loop's body: copy every line
inline constexpr int state_names = 32;         // molecule-name tag seen: copy to an empty line
inline constexpr int state_shift_frame = 100;  // the first assigned-shift save frame began
inline constexpr int state_shift_rows = 101;   // reading shift rows
inline constexpr int state_after_loop = 102;   // after "stop_"

// Lines arrive in pieces of at most 1023 characters; a longer line is handled piece by piece.
inline constexpr int entry_line_size = 1024;
// The first token of a line is kept to 511 characters (enough for any tag or keyword).
inline constexpr std::size_t word_size = 511;

struct EntryReader {
  int start = state_none;          // parse state
  std::string word;                // first token of the latest line that had one
  bool loop_lists_author = false;  // the loop header being read names _Residue_author_seq_code
  bool author_listed = false;      // the shift loop being read has that column
  BMRB_ITEM current{};             // receives each parsed row (its err stays 0)
  std::vector<BMRB_ITEM> rows;     // stored shift rows, in file order
};

// Handles one line (terminated, with its newline if it had one): copies to out and errout
// as the state asks, moves the state, parses it when it is a shift row.
void read_entry_line(EntryReader& reader, const char* line, FILE* out);

// Hands every line of text to read_entry_line, in the pieces that reading the file with a
// buffer of entry_line_size characters gives (at most 1023 characters, up to a line feed).
void read_entry_text(EntryReader& reader, std::string_view text, FILE* out);
