// The table of spin systems on standard output: one tab-separated line per spin system, so a
// person can check the grouping by eye (or sort and filter it): its name, H, N, the own and
// i-1 carbons, how many peaks it holds and its flags.
#pragma once

#include <string>

#include "model/grouping.h"

// The table's header line; each line after it has these eleven columns.
inline constexpr char spin_table_header[] =
    "# spin_system\tH\tN\tCA\tCB\tC\tCA-1\tCB-1\tC-1\tpeaks\tflags\n";

// The name of spin system index (from 0) in the table and the NEF file: "@1", "@2", ...
std::string spin_name(int index);

// The flags of a spin system as the table writes them: "overlap,no-hsqc", or "." for none.
std::string flags_text(unsigned flags);

// The whole table: header, then every spin system of grouping in order; shifts with three
// decimals, "." for a shift it lacks.
std::string spin_table(const Grouping& grouping);
