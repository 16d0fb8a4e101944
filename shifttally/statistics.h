// Per-atom statistics: the shifts harvested for each atom description reduced to count,
// minimum, maximum, mean, standard deviation and missing count, and written as the table of
// the statistics file. Everything is kept in single precision, with every partial sum rounded,
// so that a statistics file is reproduced bit for bit from the same entries.
#pragma once

#include "command_line.h"
#include "output_file.h"
#include "tally_data.h"

// Allocates and fills cs_stdev, cs_min, cs_max and cs_missing, and turns the sums in cs_mean
// into means. REQUIRES: get_data has run.
void compute_stats(TallyData& data);

// The percentage of missing shifts printed for a description: missing * 100 / (count +
// missing) computed in double and rounded to single precision; 0 when both are 0.
float missing_percentage(int count, int missing);

// Opens out for params.out_fname (a temporary file beside it, output_file.h) and writes the
// header and one row per description; the later blocks are written to the same out, and
// finish_output puts the file in place. Exits 1 when it cannot be opened.
// REQUIRES: compute_stats has run.
void print_stats(const TallyData& data, const TallyParams& params, OutputFile& out);

// Puts out in place (output_file.h). When a write, the close or the renaming failed, reports it
// as a failing close on standard output, then "Error: unable to write file ..." on standard
// error, and exits 1: the file that was there before is left as it was.
void finish_output(const TallyParams& params, OutputFile& out);
