// What our programs read from a NEF file (STAR syntax): the molecular system's sequence and the
// first chemical shift list, row by row, with each row's line and byte range so that a writer can
// rewrite rows and keep every other byte. Values are views into the text. The reader never ends
// the program: problems come back as records, and missing frames are the caller's to judge.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "star_reader.h"

// One row of the _nef_sequence loop; "." where the loop has no such column.
struct NefSequenceRow {
  std::string_view chain_code;     // chain (A)
  std::string_view sequence_code;  // residue's code within the chain, a string ("12", "12B")
  std::string_view residue_name;   // residue name (ALA)
  std::string_view linking;        // start, middle, end, single, ... or "."
  long line;                       // line of the row in the file
};

// A value of a shift row that a writer may replace in place: its text and the bytes it takes in
// the file (quotes or text-block delimiters included).
struct NefField {
  std::string_view text;     // the value, delimiters removed
  std::string_view written;  // the value as it stands in the file
};

// One row of the _nef_chemical_shift loop; "." where the loop has no such column.
struct NefShiftRow {
  NefField chain_code;                 // chain, or a spin system's group ("@-")
  NefField sequence_code;              // residue's code, or a spin system's ("@12", "@12-1")
  NefField residue_name;               // residue name, "." for an untyped spin system (older
                                       // files call the column residue_type)
  std::string_view atom_name;          // NEF atom name (HA, HBx, HB%)
  std::string_view value_text;         // the shift as written, ppm
  double value;                        // the shift, ppm; NaN when value_text is not a finite
                                       // number
  std::string_view value_uncertainty;  // as written, ppm
  std::string_view element;            // H, C, N, ... as written
  std::string_view isotope_number;     // 1, 13, 15, ... as written
  long line;                           // line on which the row starts
  std::size_t begin;                   // byte range of the row in the text: its first value's
  std::size_t end;                     // first byte to its last value's last byte
};

// A residue named in a loop other than the sequence and the shift list: one dimension of a
// peak (chain_code_1, sequence_code_1, residue_name_1 of _nef_peak), of a restraint, ... A field
// whose column the loop lacks has an empty written text.
struct NefReference {
  NefField chain_code;     // chain, or a spin system's group
  NefField sequence_code;  // residue's or spin system's code ("45", "@12", "@12-1")
  NefField residue_name;   // residue name, "." for none
  long line;               // line on which the row starts
};

struct NefEntry {
  bool has_molecular_system = false;     // a nef_molecular_system save frame was seen
  long molecular_system_line = 0;        // its first line
  std::vector<NefSequenceRow> sequence;  // its _nef_sequence rows, in file order
  bool has_shift_list = false;           // a nef_chemical_shift_list save frame was seen
  std::string_view shift_list_name;      // the first one's frame name
  long shift_list_line = 0;              // its first line
  std::vector<NefShiftRow> shifts;       // its _nef_chemical_shift rows, in file order
  std::vector<StarProblem> problems;     // of the STAR syntax and of the two loops
  bool failed = false;                   // a fatal STAR problem ended the reading
};

// A NEF value as a finite double, or NaN: a number in C syntax (a leading "+" allowed) that
// takes the whole value.
double nef_number(std::string_view text);

// True when text is a NEF file: its data block's name starts with "nef_" (as NEF requires) or,
// before any such block, its first tag starts with "_nef_".
bool is_nef_text(std::string_view text);

// Reads the molecular system and the first chemical shift list of the first data block of text
// (frames before any data block count as the first block's). Columns are found by name, in any
// order. A loop without one of its key columns, or with a tag given twice, keeps no rows and
// leaves a problem naming the column; so does a second _nef_sequence loop. A NEF file is read
// whole or refused (StarRules::refuse): a damaged file (a NUL byte, a loop whose rows do not
// hold one value per tag, a file cut inside a loop or a save frame) and a second molecular
// system are fatal problems. A linking that NEF does not define is read as "middle", with a
// problem saying so.
NefEntry read_nef_entry(std::string_view text);

// The residues named in the per-dimension columns (chain_code_K, sequence_code_K and
// residue_name_K) of every loop of the first data block of text, in file order: peaks' and
// restraints' assignments. text must have been read by read_nef_entry without failing.
std::vector<NefReference> read_nef_references(std::string_view text);
