// Assigned chemical shifts of an NMR-STAR 2.1 entry, read line by line the way the statistics
// harvest reads them: a shift loop starts after the line whose first word begins with
// "_Chem_shift_ambiguity_code" (the last tag of its header) and ends at a line whose first word
// is "stop_". Rows carry the assignment number, residue sequence code, residue label, atom
// name, atom type and shift; loops whose header lists _Residue_author_seq_code have the
// author's residue number as an extra second column, which is skipped whatever it holds.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "line_reader.h"

struct Star21ShiftRow {
  int assign_id;      // _Atom_shift_assign_ID
  int seq_code;       // _Residue_seq_code
  std::string label;  // _Residue_label (ALA)
  std::string atom;   // _Atom_name (HA)
  std::string type;   // _Atom_type (H)
  float shift;        // _Chem_shift_value, ppm
  std::string value;  // the shift as written
  long line;          // line in the file
};

enum class Star21Event {
  loop_start,  // a shift loop begins (its rows follow)
  row,         // a shift row was read
  loop_end,    // the loop's stop_ line
  unexpected_end,  // the file ended inside a loop
  end          // the end of the file
};

struct Star21Reader {
  LineReader lines;                  // 100000-character pieces
  bool in_loop = false;              // between a loop header and its stop_
  bool author_column = false;        // the current loop has _Residue_author_seq_code
  bool header_has_author = false;    // tags seen since the last loop_ include it
  std::string label, atom, type;     // scan buffers, reused
};

// Starts reading the open 2.1 entry fp.
void star21_reader_init(Star21Reader& reader, FILE* fp);

// Reads on to the next event; fills row for Star21Event::row. Lines inside a loop that are not
// shift rows (blank lines, comments, rows that do not scan) are passed over.
Star21Event star21_next(Star21Reader& reader, Star21ShiftRow& row);

// Scans one line as a shift row: "%d%d%s%s%s%f", or with the author's residue number as second
// column when author_column is set or when the first scan converts exactly 5 items. Returns
// true for a shift row (6 or 7 conversions of the scan that counts).
bool scan_star21_shift_row(const char* line, bool author_column, Star21ShiftRow& row);
