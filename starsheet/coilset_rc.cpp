#include "coilset_rc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "coilkit.h"
#include "field_scan.h"
#include "messages.h"

namespace {

// Lines are read in pieces of at most 1023 characters, as every reader of the library does.
constexpr int line_size = 1024;

// A row holds a label and eight values.
constexpr int row_items = 9;

bool write_defaults(const char* name, std::string& failure) {
  FILE* fp = std::fopen(name, "w");
  if (!fp) {
    failure = std::strerror(errno);
    return false;
  }
  for (const char* text : msg::coilset_defaults) std::fputs(text, fp);
  const char* reason = close_failure(fp);
  if (reason) failure = reason;
  return !reason;
}

// Reads the next line into `line`; at the end of the file `line` keeps what it held, so the
// previous line is scanned again (a short file repeats its last row).
void next_line(FILE* fp, std::string& line) {
  char piece[line_size];
  if (std::fgets(piece, sizeof piece, fp)) line = piece;
}

// Scans a label and eight values into the difference fields of row; returns the items
// converted. Fields after the first one that fails keep their values.
int scan_row(const std::string& line, XALA__TAB& row) {
  FieldScan s = field_scan(line.c_str());
  std::string label;
  scan_token(s, label);
  for (float* f : {&row.dN, &row.dHn, &row.dHa, &row.dHb2, &row.dHb3, &row.dCO, &row.dCa, &row.dCb})
    scan_float(s, *f);
  return scan_result(s);
}

}  // namespace

bool read_coilset(const char* name, std::string& failure) {
  FILE* fp = std::fopen(name, "r");
  if (!fp) {
    if (!write_defaults(name, failure)) return false;
    fp = std::fopen(name, "r");
    if (!fp) {
      failure = std::strerror(errno);
      return false;
    }
  }
  // The header line is read and ignored; then one line per reference row.
  std::string line, rows[3];
  next_line(fp, line);
  for (auto& row : rows) {
    next_line(fp, line);
    row = line;
  }
  bool read_failed = std::ferror(fp) != 0;
  int read_errno = errno;
  std::fclose(fp);
  if (read_failed) {
    failure = std::strerror(read_errno);
    return false;
  }
  cs_ref_line = rows[0];
  if (scan_row(rows[0], cs_ref_shifts) < row_items)
    errout_printf(msg::coilset_bad_line, name, cs_ref_line.c_str());
  scan_row(rows[1], cs_exper_shifts);
  scan_row(rows[2], cs_error_shifts);
  return true;
}
