// spinassign's command line: the input files, the output file, and the knobs of the energy and
// the search that a user may want to set (noise between experiments, number and length of the
// searches, seed). Parsing returns what to do; main prints and exits in one place.
#pragma once

#include <string>

#include "model/energy_params.h"
#include "search/search_params.h"

// Largest -runs and -steps accepted: enough for any use, small enough that runs * steps *
// spin systems stays far inside a 64-bit count.
inline constexpr int max_runs = 1000;
inline constexpr int max_steps = 10000000;

struct AssignOptions {
  std::string stats_fname;       // -sf: statistics file written by shifttally
  std::string atoms_fname;       // -af: atom list
  std::string nef_fname;         // the input NEF file
  std::string output_fname;      // -o: assigned NEF file, empty when not asked for
  std::string sparky_dir;        // -sparky: folder for the assigned Sparky lists, or empty
  std::string structure_prefix;  // -ss: prefix of the three statistics files by secondary
                                 // structure, empty when not asked for
  bool reref = false;            // -reref: estimate and remove 13C and 15N referencing offsets
  EnergyParams energy;           // -noise sets noise_c, noise_n (both C) and noise_h
  SearchParams search;           // -runs, -steps, -seed
};

enum class CommandAction {
  run,      // options are complete
  help,     // print the usage text on standard output, status 0
  version,  // print the version line, status 0
  fail,     // print message and the usage text on standard error, status 1
};

struct CommandLine {
  CommandAction action = CommandAction::run;
  AssignOptions options;
  std::string message;  // the error for CommandAction::fail
};

// Reads argv[1..argc-1]: options matched as whole words, left to right; the first of -h and -v
// decides; any error ends the parsing.
CommandLine parse_command_line(int argc, const char* const* argv);

// The usage text under the program name, version line included.
std::string usage_text(const char* name);
