// One row of an NMR-STAR 2.1 chemical-shift loop, read the way the statistics builder has
// always read it: scanf-style conversions ("%d%d%s%s%s%f", and "%d%d%d%s%s%s%f" for rows that
// carry the author's residue number) on the row's text, columns after the shift ignored.
// The conversions are done by hand, without copying the row, because they run once per row of
// every shift loop of every entry. NMR-STAR 3 values are converted with the same conversions,
// one value at a time, so a shift reads the same from either format.
#pragma once

#include <string_view>

// Which columns a shift loop's rows hold, decided from the loop's header.
enum class RowLayout {
  // Assignment number, residue sequence code, label, atom, type, shift. A row that converts
  // exactly five items (an integer where the label is expected) is read again with the
  // author's residue number as second column, as it always has been.
  plain,
  // The header lists _Residue_author_seq_code as its second tag: the second column is skipped
  // whatever it holds (a number, or "." where the author's number is unknown).
  author_second,
};

struct ShiftRow {
  int assign_id;              // _Atom_shift_assign_ID
  int seq_code;               // _Residue_seq_code: identifies the residue within the loop
  std::string_view label;     // _Residue_label (ALA), points into the row's text
  std::string_view atom;      // _Atom_name (HA)
  std::string_view type;      // _Atom_type (H)
  float shift;                // _Chem_shift_value, ppm (any value: the caller checks it with
                              // plausible_shift)
  std::string_view value;     // the shift's characters as converted ("4.350" of "4.350abc")
  std::string_view assembly;  // NMR-STAR 3's Entity_assembly_ID (which molecule of a complex);
                              // empty for 2.1 rows, which carry no such column
};

// Shifts outside this range are refused as misprints (ppm); the limits themselves are accepted.
inline constexpr float shift_min = -10.0f;
inline constexpr float shift_max = 250.0f;

// True when shift lies within shift_min..shift_max. Written as a range test that NaN, which
// compares false, fails: a shift that converts to NaN is refused like any misprint.
inline bool plausible_shift(float shift) { return shift >= shift_min && shift <= shift_max; }

// True when text (NUL-terminated; reading stops at the NUL) holds a shift row under layout,
// which is then in row. A row whose shift does not convert is no shift row.
bool parse_shift_row(const char* text, RowLayout layout, ShiftRow& row);

// "%d", "%f" and "%s" applied to one value of an NMR-STAR 3 row (a value may be quoted and so
// hold blanks): true when the conversion succeeds, which reads the value's leading part as the
// scan of a 2.1 row would ("12abc" gives 12, "4.35 ppm" gives 4.35, "H A" gives "H").
bool convert_int(std::string_view text, int& value);
bool convert_float(std::string_view text, float& value, std::string_view& converted);
bool convert_word(std::string_view text, std::string_view& word);

// The first blank-separated token of text (NUL-terminated), empty when there is none.
std::string_view first_token(const char* text);

// True for the characters scanf treats as white space in the C locale.
inline bool is_scan_space(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
