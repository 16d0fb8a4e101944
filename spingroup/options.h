// spingroup's command line: the input (a NEF file, or Sparky lists with their experiments and
// the sequence), the output NEF file, the tolerances and the seed. Parsing returns what to do;
// main prints and exits in one place.
#pragma once

#include <string>
#include <vector>

#include "model/grouping_params.h"
#include "peak_list.h"

// Largest tolerances accepted, ppm: wider windows would join every amide of a spectrum.
inline constexpr double max_tol_h = 0.5;
inline constexpr double max_tol_n = 5.0;
inline constexpr double max_tol_c = 5.0;
// Largest -first (either sign): residue numbers beyond are misprints.
inline constexpr long max_first = 999999;

// One Sparky list of -peaks.
struct PeakFileOption {
  Experiment experiment = Experiment::unknown;  // EXP
  std::string experiment_name;                  // EXP as given (hncacb)
  std::string file;                             // the list's file
};

struct GroupOptions {
  std::string nef_fname;              // the input NEF file, empty with -peaks
  std::vector<PeakFileOption> peaks;  // -peaks, in the order given
  std::string sequence_fname;         // -seq
  long first = 1;                     // -first: number of the sequence's first residue
  std::string output_fname;           // -o
  bool keep = false;                  // -keep: peaks assigned to residues stay so
  GroupingParams grouping;            // -htol, -ntol, -ctol, -seed
};

enum class CommandAction {
  run,      // options are complete
  help,     // print the usage text on standard output, status 0
  version,  // print the version line, status 0
  fail,     // print message and the usage text on standard error, status 1
};

struct CommandLine {
  CommandAction action = CommandAction::run;
  GroupOptions options;
  std::string message;  // the error for CommandAction::fail
};

// Reads argv[1..argc-1]: options matched as whole words, left to right; the first of -h and -v
// decides; any error ends the parsing.
CommandLine parse_command_line(int argc, const char* const* argv);

// The usage text under the program name, version line included.
std::string usage_text(const char* name);
