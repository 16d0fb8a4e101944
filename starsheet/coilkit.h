// The residue library coilkit: process-wide tables that describe the twenty amino acids for
// chemical-shift work (properties, atom lists, two random-coil shift sets, two neighbour-
// correction tables, reference rows from the run-control file "coilset.rc") and the
// diagnostic stream "errout.tmp". init_coilkit builds all of it; close_coilkit ends it.
#pragma once

#include <cstdio>
#include <string>

#include "coilkit_records.h"

// Every table is a fixed array of this many records: room for the 26 letters of the
// one-letter codes (the random-coil sets are indexed by letter) and the 26 property rows.
inline constexpr int table_slots = 30;

extern RESLIB_TAB rtab[table_slots];       // slot 0 empty, slots 1..26 the property rows
extern int nrtab;                          // slots searched in rtab: 27
extern RESLIB_TAB25 rtab25[table_slots];   // first random-coil set, slot = one-letter code - 'A'
extern RESLIB_TAB25 rtab25n[table_slots];  // second random-coil set (only acs filled)
extern X_ALA_TAB x_ala[table_slots];       // residue x followed by alanine
extern int nx_ala;                         // rows of x_ala: 21
extern XALA__TAB xala_[table_slots];       // alanine preceded by residue x, with differences
extern int nxala_;                         // rows of xala_: 21
extern XALA__TAB cs_ref_shifts;            // "rc" line of coilset.rc (difference fields, ppm)
extern XALA__TAB cs_exper_shifts;          // "exper" line (difference fields, ppm)
extern XALA__TAB cs_error_shifts;          // "err" line (difference fields, ppm)
extern std::string cs_ref_line;            // the "rc" line as read, newline included
extern std::string comments[4];            // comment and header lines of the x-Ala table
extern FILE* errout;                       // the diagnostic file; null before init, after close

// Builds every table, opens "errout.tmp" (created or truncated) and reads "coilset.rc" in
// the current directory, creating it with its default lines when it is missing. Returns 0;
// when either file is unusable it writes one line on stderr, closes what it opened and
// returns 1. Rebuilds everything when called again (tests start the library repeatedly).
int init_coilkit();

// Closes the diagnostic stream. Returns 0, or 1 (with a line on stderr) when the file could
// not be written completely. The tables stay readable.
int close_coilkit();

// Writes to the diagnostic stream; does nothing while the library is not started, so no
// diagnostic is ever written through a null stream.
void errout_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Closes fp, a stream that was written. Null when everything written reached the file, else
// the reason it did not (the system's text for errno, or "write error" when it set none).
const char* close_failure(FILE* fp);
