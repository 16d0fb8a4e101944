#include "shift_row.h"

#include <cmath>
#include <string>

#include "coilkit.h"
#include "field_scan.h"
#include "messages.h"
#include "name_services.h"

namespace {

// All values of a row convert: i, n, label, atom name, atom type, shift, ambiguity code.
constexpr int complete_row = 7;
// Scanned in the classic layout, a row with the author column converts i, n (the author's
// number), the label (the residue number), the atom name (the label) and the atom type (the
// atom name), then fails on the shift (the atom type).
constexpr int author_column_signature = 5;
// Rows with fewer conversions are not rows at all.
constexpr int least_row = 5;

// Scans the classic layout, or with skip_author the layout with the author's residue number
// as second column. Text fields are cut to the record sizes.
int scan_shift_row(const char* line, bool skip_author, BMRB_ITEM& item, std::string& label) {
  FieldScan s = field_scan(line);
  std::string text;
  scan_int(s, item.i);
  if (skip_author) skip_token(s);
  scan_int(s, item.n);
  scan_token(s, label);
  if (scan_token(s, text)) copy_text(item.aname, text);
  if (scan_token(s, text)) copy_text(item.atype, text);
  scan_float(s, item.cs);
  skip_token(s);  // the shift error
  scan_int(s, item.amb_code);
  return scan_result(s);
}

// True when the second field of line is "." (an author column left empty).
bool author_column_empty(const char* line) {
  FieldScan s = field_scan(line);
  std::string second;
  return skip_token(s) && scan_token(s, second) && second == ".";
}

}  // namespace

bool shift_is_finite(const BMRB_ITEM& item) {
  if (std::isfinite(item.cs)) return true;
  errout_printf(msg::shift_not_a_number, item.i, item.rname3, item.aname);
  return false;
}

int read_shift_row(const char* line, bool author_listed, BMRB_ITEM& item,
                   std::vector<BMRB_ITEM>& rows) {
  std::string label;
  int converted = scan_shift_row(line, false, item, label);
  if (converted == author_column_signature || (author_listed && author_column_empty(line)))
    converted = scan_shift_row(line, true, item, label);
  if (converted < least_row) return converted;
  copy_text(item.rname3, strupper(label.c_str()));
  if (converted == complete_row && !shift_is_finite(item)) return converted;
  if (converted == complete_row) rows.push_back(item);
  return converted;
}
