// Every text spinlister writes on its own: usage, version and diagnostics.
#pragma once

#include "command_line_texts.h"

inline constexpr char spinlister_release[] = "1.0";

inline constexpr char msg_usage[] =
    "\nUsage: %s [options] entry_file > cs_xml_file\n\n"
    "  Lists the spin systems of one NMR-STAR entry (2.1 or 3.x), one record per residue\n"
    "  with assigned shifts, in the stream that spintype reads on its standard input.\n\n"
    "  Options:\n\n"
    "    -af file      : keep only the atoms this atom list names for the residue's type\n"
    "                    (same format as spintype's -af file).\n\n"
    "    -unknown      : write type=\"UNK\" so that spintype classifies blind.\n\n"
    "    -truth file   : write the true residue of each record to file\n"
    "                    (record number, residue number, residue label).\n\n"
    "    -seq file     : write the entry's protein sequences to file, one line of\n"
    "                    one-letter codes per molecule (for spintype -seq).\n\n"
    "    -h, --help    : print this help.\n\n";
inline constexpr char msg_unknown_tag[] = "Error: unknown tag: '%s'\n";
inline constexpr char msg_no_entry[] = "Error: no entry file given.\n";
inline constexpr char msg_two_entries[] = "Error: only one entry file can be listed ('%s' and '%s').\n";
inline constexpr char msg_cannot_open[] = "Error: unable to open file '%s'.\n";
inline constexpr char msg_cannot_read[] = "Error: unable to read file '%s'.\n";
inline constexpr char msg_star_problem[] = "%s: %s in '%s' line %ld\n";
inline constexpr char msg_unexpected_end[] =
    "Error: the shift loop of '%s' is not closed by stop_ before the end of the file.\n";
inline constexpr char msg_strange_shift[] =
    "Warning: strange chemical shift in '%s': %s %s %s %s %s %s (skipping it)\n";
inline constexpr char msg_nonstandard[] =
    "Warning: residue %s %s of '%s' is not one of the 20 standard amino acids (skipping it)\n";
inline constexpr char msg_no_sequence[] = "Warning: '%s' holds no protein sequence.\n";
inline constexpr char msg_cannot_create[] = "Error: unable to create file '%s'.\n";
inline constexpr char msg_cannot_write[] = "Error: unable to write file '%s'.\n";
