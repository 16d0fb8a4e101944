// Lookups in the residue library's tables: property and correction rows by code, random-coil
// shifts by residue and atom, reference values of the run-control file by atom class, and a
// printer for one shift row. REQUIRES: init_coilkit has built the tables.
#pragma once

#include <cstdio>

#include "coilkit_records.h"

// The row of rtab (x_ala, xala_) whose code matches: with selector n == 3 the first three
// characters of the three-letter code, with any other selector the first character of the
// one-letter code. The first match wins, so "CYS" finds the reduced cysteine. No match writes
// "not found entry" to errout and aborts the process (a table the library cannot do without).
const RESLIB_TAB* get_restab_item(int n, const char* name);
const X_ALA_TAB* get_x_ala_item(int n, const char* name);
const XALA__TAB* get_xala__item(int n, const char* name);

// Reference value (ppm) of the run-control file for atom class coltype (get_abbr_aname_i):
// 1 N15, 2 Hn, 3..9 Ha, 10 CO, 11..16 Ca, else 0; row 'e' err, 'x' exper, any other rc.
float get_atom_shift(int coltype, char a);

// Random-coil shift (ppm) of the first atom of the first set whose name contains aname (a
// plain substring search: glycine "HA" finds HA2), 0 when none or "-"; a found name other
// than aname is reported on errout. A code that is not a letter gives 0.
float get_rcoil_val25(const char* rname1, const char* aname);

// Writes p as one fixed-width line to out, with "@" placeholders when shift and ambiguity
// code are both 0. Returns 0.
int printBMRBitem(FILE* out, const BMRB_ITEM& p);
