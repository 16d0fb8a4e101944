// spinlister's command line: one entry file and the options that shape its output.
#pragma once

#include <string>
#include <vector>

#include "peak_errors.h"
#include "peak_list.h"
#include "spin_simulator.h"

struct SpinlisterParams {
  std::string entry_fname;          // the NMR-STAR entry (or NEF file) to list
  std::string atoms_fname;          // -af: atom list filter, empty when not given
  bool unknown = false;             // -unknown: write type="UNK" instead of the residue code
  std::string truth_fname;          // -truth: side file of the true residues, empty when not given
  std::string seq_fname;            // -seq: file for the entry's protein sequences, empty when not
                                    // given
  std::string nef_fname;            // -nef: write simulated spin systems to this NEF file instead
                                    // of the stream; empty when not given
  SimulationParams simulation;      // -noise, -drop, -seed: how -nef simulates
  bool simulation_options = false;  // one of -noise, -drop, -seed was given
  bool noise_or_drop = false;       // -noise or -drop was given
  std::string peaks_fname;          // -peaks: write simulated peak lists to this NEF file
  std::string sparky_dir;           // -sparky: write them as Sparky lists into this folder
  std::vector<Experiment> experiments = {Experiment::hsqc, Experiment::hncacb,
                                         Experiment::cbcaconh};  // -experiments
  ErrorLevel errors = ErrorLevel::realistic;                     // -errors
  bool peak_options = false;  // -experiments or -errors was given
};

// Reads the arguments left to right into params. Help and version end the program with status
// 0; an unknown or incomplete option, a value out of range, options that do not go together,
// not exactly one entry file, two outputs that are one file or an output that is an input (the
// entry, the -af list), end it with status 1 after the message and the usage text on standard
// error.
void process_command_line(int argc, char** argv, SpinlisterParams& params);
