// spinlister's command line: one entry file and the options that shape its stream.
#pragma once

#include <string>

struct SpinlisterParams {
  std::string entry_fname;   // the NMR-STAR entry to list
  std::string atoms_fname;   // -af: atom list filter, empty when not given
  bool unknown = false;      // -unknown: write type="UNK" instead of the residue code
  std::string truth_fname;   // -truth: side file of the true residues, empty when not given
  std::string seq_fname;     // -seq: file for the entry's protein sequences, empty when not given
};

// Reads the arguments left to right into params. Help and version end the program with status
// 0; an unknown or incomplete option, or not exactly one entry file, end it with status 1 after
// the message and the usage text on standard error.
void process_command_line(int argc, char** argv, SpinlisterParams& params);
