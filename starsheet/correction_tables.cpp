#include "correction_tables.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "coilkit.h"
#include "coilkit_data.h"
#include "field_scan.h"
#include "name_services.h"
#include "table_lookup.h"

namespace {

constexpr int x_ala_fields = 20;  // code, type, 18 shifts
constexpr int ala_x_fields = 10;  // code, type, 8 shifts
// The glycine row of Ala-x is the reference of the differences: with no side chain before
// it, the alanine feels the smallest neighbour effect.
constexpr int glycine_row = 6;

// A shift of the tables as a decimal number; "-" (no value) reads as 0.
float decimal_number(const std::string& token) {
  return static_cast<float>(std::atof(token.c_str()));
}

// The first `count` blank-separated fields of text; missing ones are empty.
std::vector<std::string> fields_of(const char* text, int count) {
  std::vector<std::string> fields = scan_fields(text, count);
  fields.resize(count);
  return fields;
}

void fill_x_ala_row(X_ALA_TAB& row, const std::vector<std::string>& t) {
  copy_text(row.rname3, strupper(t[0].c_str()));
  const RESLIB_TAB* p = get_restab_item(3, row.rname3);
  copy_text(row.rname1, std::string(1, p->rname1[0]));
  copy_text(row.type, t[1]);
  float* values[] = {&row.N,   &row.Hn,  &row.Ha,   &row.Hb2,  &row.Hb3, &row.CO,
                     &row.Ca,  &row.Cb,  &row.Hg12, &row.Hg13, &row.Hg2, &row.Hd1,
                     &row.Hd2, &row.He1, &row.He2,  &row.Hz1,  &row.Hz2, &row.Hh};
  for (int k = 0; k < 18; ++k) *values[k] = decimal_number(t[2 + k]);
}

void fill_ala_x_row(XALA__TAB& row, const std::vector<std::string>& u) {
  copy_text(row.rname3, strupper(u[0].c_str()));
  const RESLIB_TAB* p = get_restab_item(3, row.rname3);
  copy_text(row.rname1, std::string(1, p->rname1[0]));
  int slot = p->rname1[0] - 'A';
  if (slot >= 0 && slot < table_slots) {
    copy_text(rtab25[slot].rname3, std::string(p->rname3).substr(0, 3));
    copy_text(rtab25[slot].rname1, std::string(1, p->rname1[0]));
  }
  copy_text(row.type, u[1]);
  float* values[] = {&row.N, &row.Hn, &row.Ha, &row.Hb2, &row.Hb3, &row.CO, &row.Ca, &row.Cb};
  for (int k = 0; k < 8; ++k) *values[k] = decimal_number(u[2 + k]);
}

void compute_differences() {
  const XALA__TAB& g = xala_[glycine_row];
  for (int m = 0; m < nxala_; ++m) {
    XALA__TAB& r = xala_[m];
    r.dN = r.N - g.N;
    r.dHn = r.Hn - g.Hn;
    r.dHa = r.Ha - g.Ha;
    r.dHb2 = r.Hb2 - g.Hb2;
    r.dHb3 = r.Hb3 - g.Hb3;
    r.dCO = r.CO - g.CO;
    r.dCa = r.Ca - g.Ca;
    r.dCb = r.Cb - g.Cb;
  }
}

}  // namespace

void build_correction_tables() {
  int comment_count = 0, m = 0;
  for (int k = 0; k < correction_line_count; ++k) {
    const char* strx = x_ala_lines[k];
    const char* stra = ala_x_lines[k];
    if (strx[0] == '#' || stra[0] == '#') {
      if (comment_count >= 0 && comment_count <= 3) comments[comment_count] = strx;
      ++comment_count;
      continue;
    }
    x_ala[m].i = xala_[m].i = m;
    fill_x_ala_row(x_ala[m], fields_of(strx, x_ala_fields));
    fill_ala_x_row(xala_[m], fields_of(stra, ala_x_fields));
    ++m;
  }
  nx_ala = nxala_ = m;
  compute_differences();
}
