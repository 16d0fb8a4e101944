// spintype's command line: the usage and version texts, the options and the parameter record
// that the rest of the run reads. The options are matched as whole arguments, left to right,
// and the first match decides; help, version and errors end the process here.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct ClassifierParams {
  char* shifttally_fname = nullptr;      // -sf: statistics file written by shifttally
  char* input_atoms_fname = nullptr;     // -af: atom list file
  int cfpi = 0;                          // 1: full-permutation independent probabilities
  int cfpd = 0;                          // 1: full-permutation dependent (MVND) probabilities
  int cspi = 0;                          // 1: selected-permutation independent probabilities
  int cspd = 0;                          // 1: selected-permutation dependent probabilities
  int verbosity = 2;                     // no option changes it; mode headers need more than 2
  std::optional<std::string> seq_fname;  // -seq: file of the protein's sequence, if given
  int unmeasured = 0;                    // 1 with -unmeasured: a type without shifts weighs 1
  std::optional<std::string> structure_prefix;  // -ss: statistics by secondary structure, in
                                                // PREFIX.helix, .strand, .coil (besides -sf)
  int reref = 0;  // 1 with -reref: estimate and remove 13C and 15N offsets
  std::vector<char> shifttally_fname_text;   // what shifttally_fname points into
  std::vector<char> input_atoms_fname_text;  // what input_atoms_fname points into

  // The names point into the record's own texts, so a record is moved, never copied.
  ClassifierParams() = default;
  ClassifierParams(ClassifierParams&&) = default;
  ClassifierParams& operator=(ClassifierParams&&) = default;
  ClassifierParams(const ClassifierParams&) = delete;
  ClassifierParams& operator=(const ClassifierParams&) = delete;
};

// Sets the defaults: no file names, no mode, verbosity 2, no sequence, unobserved types missing,
// one statistics file, no re-referencing.
void init_parameters(ClassifierParams& params);

// Writes the usage text on stream, naming the program by the last path component of argv[0].
void print_usage(FILE* stream, char** argv);

// Fills params from argv[1..argc-1]. Returns only when every argument was accepted; -h/--help
// and -v/--version exit with status 0, an unknown tag or a missing value with status 1.
// Does not check that -af and -sf were given.
void process_command_line(int argc, char** argv, ClassifierParams& params);
