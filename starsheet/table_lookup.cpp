/*
 * Finds rows in the residue library's tables by code, reads random-coil shifts out of a per-letter
 * text of atom names and values, picks reference values by atom class, and prints one shift row.
 * The three row lookups share one linear search that reports and aborts on a miss, so their
 * callers never receive null. get_rcoil_val25 reuses two static buffers on every call.
 */
#include "table_lookup.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "coilkit.h"
#include "field_scan.h"
#include "messages.h"

namespace {

constexpr std::size_t token_buffer = 64;  // get_rcoil_val25: tokens of 63 characters

// True when row codes rname3 / rname1 match name under selector n.
bool code_matches(int n, const char* rname3, const char* rname1, const char* name) {
  if (n == 3) return std::strncmp(rname3, name, 3) == 0;
  // Any selector other than 3 compares only the first character, so "X" under selector 7 matches
  // the row whose one-letter code is X.
  return rname1[0] == name[0];
}

// The first of count rows that matches, or the not-found end of the process.
template <typename Row>
const Row* find_row(const Row* rows, int count, int n, const char* name) {
  for (int k = 0; k < count; ++k)
    if (code_matches(n, rows[k].rname3, rows[k].rname1, name)) return &rows[k];
  errout_printf(msg::entry_not_found, name);
  if (errout) std::fflush(errout);  // the reason must reach the file before the abort
  std::abort();
}

const XALA__TAB& reference_row(char a) {
  if (a == 'e') return cs_error_shifts;
  if (a == 'x') return cs_exper_shifts;
  return cs_ref_shifts;
}

}  // namespace

const RESLIB_TAB* get_restab_item(int n, const char* name) {
  return find_row(rtab, nrtab, n, name);
}

const X_ALA_TAB* get_x_ala_item(int n, const char* name) {
  return find_row(x_ala, nx_ala, n, name);
}

const XALA__TAB* get_xala__item(int n, const char* name) {
  return find_row(xala_, nxala_, n, name);
}

float get_atom_shift(int coltype, char a) {
  const XALA__TAB& row = reference_row(a);
  if (coltype == 1) return row.dN;
  if (coltype == 2) return row.dHn;
  if (coltype >= 3 && coltype <= 9) return row.dHa;
  if (coltype == 10) return row.dCO;
  if (coltype >= 11 && coltype <= 16) return row.dCa;
  return 0;
}

float get_rcoil_val25(const char* rname1, const char* aname) {
  static char saname[token_buffer];
  static char scs[token_buffer];
  // Lower-case codes are folded to upper case, so "g" and "G" use the same slot; for example "C"
  // gives rtab25[2].
  unsigned char code =
      static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(rname1[0])));
  if (code < 'A' || code > 'Z') return 0;
  const char* acs = rtab25[code - 'A'].acs;
  const char* at = std::strstr(acs, aname);
  if (!at) return 0;
  // From the match, the first token is the atom name and the next its value; fewer than two tokens
  // give 0.
  FieldScan s = field_scan(at);
  std::string name, value;
  if (!scan_token(s, name) || !scan_token(s, value)) return 0;
  copy_text(saname, name);
  copy_text(scs, value);
  if (std::strcmp(saname, aname) != 0) errout_printf(msg::atom_name_mismatch, aname, saname);
  return static_cast<float>(std::atof(scs));
}

int printBMRBitem(FILE* out, const BMRB_ITEM& p) {
  std::fprintf(out, msg::item_fixed, p.i, p.n, p.rname3, p.aname, p.atype);
  // Only both being zero gives placeholders: a zero shift with ambiguity code 1 still prints
  // 0.000.
  if (p.cs == 0 && p.amb_code == 0)
    std::fputs(msg::item_no_value, out);
  else
    std::fprintf(out, msg::item_values, p.cs, p.err, p.amb_code);
  return 0;
}
