// The record types of the residue library coilkit: one chemical-shift row of an NMR-STAR
// entry, a name with a count, one residue line of a shift table, and the rows of the
// residue property, random-coil and neighbour-correction tables. Text fields are fixed
// character arrays (terminator included); longer text is cut to fit by copy_text.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Copies src into dst, cut to N - 1 characters and always terminated.
template <std::size_t N>
void copy_text(char (&dst)[N], std::string_view src) {
  std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}

// One row of an NMR-STAR assigned chemical-shift loop.
struct bmrb_item {
  int i;           // serial number of the row (its first column)
  int n;           // residue sequence number
  char rname3[5];  // residue code, upper case, at most 4 characters
  char aname[6];   // atom name, at most 5 characters
  char atype[3];   // atom type (H, C, N ...), at most 2 characters
  float cs;        // chemical shift, ppm
  float err;       // shift error, ppm (the converter does not read it: stays 0)
  int amb_code;    // ambiguity code of the row (1 unique, 2 geminal, 3 aromatic, ...)
};
using BMRB_ITEM = bmrb_item;

// A name with a count.
struct name_num_item {
  int i;          // the count
  char name[16];  // the name
};
using NAME_NUM_ITEM = name_num_item;

// Atom slots of one residue line: enough for the largest residue (arginine has 23 atoms).
inline constexpr int res_line_slots = 31;

// One residue of a shift table; only the ambiguity codes read it (rname3, aname, d).
struct res_line_item {
  char rname3[6];                   // three-letter code
  char rname1[3];                   // one-letter code
  int n;                            // residue number
  int ncols;                        // number of filled slots
  char colname[res_line_slots][8];  // column names
  char aname[res_line_slots][8];    // atom names
  int d[res_line_slots];            // per-atom flag: nonzero marks the atom's shift as unique
  float cs[res_line_slots];         // shift values, ppm
};
using RES_LINE_ITEM = res_line_item;

// One row of the residue property table ("*" in the text reads as 0).
struct reslib_tab_item {
  int i;           // not used
  char rname3[5];  // three-letter code, upper case ("ALA", "N-M")
  char rname1[3];  // one-letter code or symbol, upper case ("A", "+", "0")
  float pKR;       // side-chain pKa, pH units
  char Type[3];    // "H0" hydrophobic, "P0" polar, "P+" / "P-" charged, "*" unknown
  char RQatom[5];  // charged atom, four characters padded with "_" ("_CZ_"), or "****"
  float Afree;     // the "Afree" column (surface area of the free residue)
  int Natoms;      // number of heavy atoms
  float aaval;     // the "AAval" column (a per-residue scale value)
};
using RESLIB_TAB = reslib_tab_item;

// The atom list and the random-coil shifts of one residue.
struct reslib_tab25_item {
  int i;             // not used
  char rname3[5];    // three-letter code (from the property table)
  char rname1[3];    // one-letter code (from the property table)
  char anames[128];  // atom names separated by single blanks
  char acs[256];     // alternating atom names and shifts (ppm); "-" marks a missing value
};
using RESLIB_TAB25 = reslib_tab25_item;

// Random-coil shifts (ppm) of residue x when followed by alanine; 0 where none is given.
struct x_ala_tab_item {
  int i;           // row number from 0
  char rname3[5];  // three-letter code, upper case
  char rname1[3];  // one-letter code
  char type[5];    // "----", or "red." / "ox." for the two cysteine forms
  float N, Hn, Ha, Hb2, Hb3, CO, Ca, Cb, Hg12, Hg13, Hg2, Hd1, Hd2, He1, He2, Hz1, Hz2, Hh;
};
using X_ALA_TAB = x_ala_tab_item;

// Shifts (ppm) of an alanine preceded by residue x, and their differences from the row of
// glycine (ppm); the run-control reference rows use only the differences.
struct xala__tab_item {
  int i;           // row number from 0
  char rname3[5];  // three-letter code, upper case
  char rname1[3];  // one-letter code
  char type[5];    // "----", or "red." / "ox." for the two cysteine forms
  float N, Hn, Ha, Hb2, Hb3, CO, Ca, Cb;
  float dN, dHn, dHa, dHb2, dHb3, dCO, dCa, dCb;
};
using XALA__TAB = xala__tab_item;
