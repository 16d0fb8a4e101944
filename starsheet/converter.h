// The starsheet run: start the residue library, read one NMR-STAR entry, tally its atom
// names, choose the columns and write the shift table, close the library. Every step's
// diagnostics go to "errout.tmp"; only start-up and output failures reach stderr.
#pragma once

#include <cstdio>

// Exit statuses.
inline constexpr int status_ok = 0;
inline constexpr int status_failure = 1;     // errout.tmp, coilset.rc or the output unusable
inline constexpr int status_no_entry = 255;  // the entry file cannot be opened

// What convert_entry made of its input.
enum class Conversion {
  done,          // the table was written
  unreadable,    // the input could not be read to its end (errno tells why)
  not_an_entry,  // the input is no NMR-STAR file (is_star_text): empty, a README, binary data
};

// Converts the entry in `in` (named name in messages), NMR-STAR 2.1 or 3.x as its first tag
// tells, and writes the copied comment lines and the table to out. REQUIRES: the library is
// started. Writes nothing when the result is not Conversion::done.
Conversion convert_entry(FILE* in, const char* name, FILE* out);

// The whole program on the command line argc/argv, with the table on stdout; returns the
// exit status. Without an argument it writes the usage text and starts nothing.
int run_starsheet(int argc, char** argv);
