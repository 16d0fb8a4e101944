// shifttally's command line: the run's settings (TallyParams), the usage and version texts,
// and the option parser. Options are matched as whole arguments, left to right; help and
// version end the run at once with status 0, every argument error with status 1.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct TallyParams {
  int verbosity;          // 0 quiet, 1 errors, 2 errors + warnings, 3 the same (-verb)
  int pcc;                // 1: append correlation blocks to the statistics file (-pcc)
  int plcc;               // 1: write the LaTeX correlation chart shifttally.tex (-plcc)
  int gan;                // 1: group atom names by their first two characters (-gan)
  double outliers;        // K of -outliers: drop shifts beyond K standard deviations; 0: keep all
  std::string in_fname;   // atom list file (-i)
  std::string out_fname;  // statistics file written by the run (-o)
  std::string BMRB_dir;   // directory holding the entry files, without a final "/" (-bd)
  std::optional<std::string> structure_prefix;  // -ss: also write PREFIX.helix, .strand, .coil
};

// Sets every field of params to its default (verbosity 2, no flags, "cs.in",
// "shifttally.out", "/home/share/BMRB", no structure files).
void init_parameters(TallyParams& params);

// Writes the usage text on stream, naming the program by the last component of argv[0].
void print_usage(FILE* stream, char** argv);

// Fills params from argv[1..argc-1]. Returns only when every argument was accepted; writes help
// or the version line and exits 0 when asked, and exits 1 after an argument error (its message
// and the usage text on standard error, filtered by the verbosity in force at that moment).
void process_command_line(int argc, char** argv, TallyParams& params);

// Every file the run writes: the statistics file (-o), the three files of -ss, the chart of
// -plcc.
std::vector<std::string> output_files(const TallyParams& params);

// Ends the run with status 1 ("BMRB directory is mandatory" and the usage text, at every
// verbosity) when BMRB_dir is empty, and (the error and the usage text, at every verbosity)
// when an output is the atom list or, with -ss, two outputs are one file; otherwise returns.
void check_parameters(const TallyParams& params, char** argv);
