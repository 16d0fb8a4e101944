// The statistics file: the only link between shifttally (writer) and spintype (reader).
// Header (two lines and an empty line), one table row per atom of shifttally's atom list, then
// one covariance block per residue type in AA3 order, and with -pcc correlation blocks.
#pragma once

#include <cstddef>

inline constexpr char stats_header_line1[] =
    "Amino   Atom    Atom     Number     Minimum     Maximum    Average    Standard    Missing   "
    "Percentage\n";
inline constexpr char stats_header_line2[] =
    "Acid    Name    Type    of Shifts    Shift       Shift      Shift     Deviation   Shifts     "
    "Missing\n\n";

// residue, atom name, type letter, count, min, max, mean, std dev (ppm), missing, % missing.
#define STATS_ROW_FORMAT "%-8.8s%-9.9s%-9c%-6d%10.4f  %10.4f %10.4f %10.4f       %-6d%10.4f\n"
// What the reader takes from a row: the same ten fields, blank-separated.
#define STATS_ROW_SCAN "%s%s%s%d%lf%lf%lf%lf%d%lf"

#define STATS_COV_OPEN "<cov res=\"%s\" num=\"%d\" dim=\"%d\">\n"
#define STATS_COV_VALUE "%18.10f"
inline constexpr char stats_cov_close[] = "</cov>\n";
inline constexpr char stats_cov_open_prefix[] = "<cov ";
inline constexpr char stats_cov_close_prefix[] = "</cov>";

#define STATS_COR_OPEN "<cor_coef res=\"%s\" dim=\"%d\">\n"
inline constexpr char stats_cor_close[] = "</cor_coef>\n";

// Reader limits: one selection table of 20 classes by 50 rows, lines read 1024 at a time
// (a table row is 100 characters, a matrix line of order 50 is 50 * 18 + 1 = 901).
inline constexpr int stats_max_classes = 20;
inline constexpr int stats_max_rows_per_class = 50;
inline constexpr std::size_t stats_line_buffer = 1024;
