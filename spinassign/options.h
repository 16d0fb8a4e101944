// spinassign's command line: the input files, the output file, and the knobs of the energy and
// the search that a user may want to set (noise between experiments, number and length of the
// searches, seed). Parsing returns what to do; main prints and exits in one place.
#pragma once

#include <string>

#include "model/energy_params.h"
#include "output/assignment_table.h"
#include "output/html_report.h"
#include "search/search_params.h"

// Largest -runs and -steps accepted: enough for any use, small enough that runs * steps *
// spin systems stays far inside a 64-bit count.
inline constexpr int max_runs = 1000;
inline constexpr int max_steps = 10000000;

struct AssignOptions {
  std::string stats_fname;   // -sf: statistics file written by shifttally; empty for the
                             // shipped one
  std::string atoms_fname;   // -af: atom list; empty for the shipped backbone list
  std::string nef_fname;     // the input NEF file
  std::string output_fname;  // -o: assigned NEF file, empty when not asked for
  std::string html_fname;    // -html: the assignment report, empty when not asked for
  std::string sparky_dir;    // -sparky: folder for the assigned Sparky lists, or empty
  double output_min_confidence = confident_threshold;  // -o-min: confidence from which a
                                                       // placement is written to -o, 0..1
  std::string structure_prefix;  // -ss: prefix of the three statistics files by secondary
                                 // structure; empty for none, or the shipped ones (see below)
  bool no_structure = false;     // -noss: not the shipped files by secondary structure either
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

// Fills the files not given with the shipped ones (shipped_data.h): -sf the backbone
// statistics, -af the backbone atom list and, when -sf was not given either and -noss was not,
// -ss the shipped statistics by secondary structure (class files belong with the statistics
// harvested with them, so a user's own -sf gets none). Returns the error naming the paths
// tried, or empty.
std::string apply_shipped_defaults(AssignOptions& options);

// The error for the first input of options that cannot be opened (the NEF file, -sf, -af, the
// files of -ss), or for an -o or -html that names one of them (so that no input is ever
// replaced); empty when there is none. Checked, after apply_shipped_defaults, before anything
// is read or written.
std::string input_error(const AssignOptions& options);

// The settings of a run as the report lists them: the files read (after
// apply_shipped_defaults) and the options of the energy and the search.
std::vector<ReportSetting> report_settings(const AssignOptions& options);

// The usage text under the program name, version line included.
std::string usage_text(const char* name);
