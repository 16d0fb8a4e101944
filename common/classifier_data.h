// spintype's records: the command-line parameters live in params.h; here are the data record
// owned by main (atom keys, classes, per-class statistics, spin systems) and its parts.
// Every array is a heap block allocated through the guarded checks and kept until the
// process ends.
#pragma once

#include <optional>
#include <string>

// One class, that is one residue type of the atom list, with the statistics read for it.
// Within a class the engines take atoms 0..H_num-1 as the H atoms, then C_num C atoms, then
// N_num N atoms; the atom list must list each residue's atoms in that order.
struct ResidueStats {
  int H_num = 0;               // atoms of type H that received a statistics row
  int C_num = 0;               // the same for type C
  int N_num = 0;               // the same for type N
  int atom_num = 0;            // keys of this class in the atom list
  double* mean = nullptr;      // mean shift by atom index, ppm (0 when the atom has no row)
  double* std_dev = nullptr;   // standard deviation by atom index, ppm
  double* miss = nullptr;      // fraction of residues without a shift for the atom, 0..1
  double** cov = nullptr;      // atom_num row pointers into one atom_num^2 block, ppm^2
  char* atom_type = nullptr;   // type letter H, C or N by atom index
  int cov_missing = 0;         // 1 when the class has rows but the file has no covariance block
};

// One spin system of the stream on standard input.
struct SpinSystem {
  int res_class = 0;           // class of the record's residue type, -1 when not a residue code
  int H_num = 0;               // number of H shifts
  int C_num = 0;               // number of C shifts
  int N_num = 0;               // number of N shifts
  int tot_num = 0;             // H_num + C_num + N_num
  double* H_val = nullptr;     // H shifts in stream order, ppm
  double* C_val = nullptr;     // C shifts, ppm
  double* N_val = nullptr;     // N shifts, ppm
  double* proba = nullptr;     // current mode's likelihood per class (unnormalised)
};

// Everything spintype reads, and the per-mode results.
struct ClassifierData {
  char** cs_keys = nullptr;    // key_count keys "residue atom type", 48-character slots
  int* res_num = nullptr;      // class of each key's residue
  int* cs_num = nullptr;       // atom index of each key within its class, from 0
  int class_count = 0;         // number of classes (at most 20)
  int key_count = 0;           // number of distinct keys
  int spin_count = 0;          // number of spin systems kept
  ResidueStats* sdata = nullptr;  // class_count per-class records
  SpinSystem* vdata = nullptr;    // spin_count spin systems in stream order
  std::optional<std::string> sequence;  // -seq: the protein's residues, one-letter upper case
};
