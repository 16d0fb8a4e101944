// The classifier's data model: the data record owned by main (atom keys, classes, per-class
// statistics, spin systems) and its parts. ResidueStats and SpinSystem are plain views, as
// the engines take them; the arrays they point into are owned by the data record (ClassArrays,
// SpinArrays), sized through the guarded checks, and live as long as the record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "residue_codes.h"

// One class, that is one residue type of the atom list, with the statistics read for it.
// Within a class the engines take atoms 0..H_num-1 as the H atoms, then C_num C atoms, then
// N_num N atoms: the readers number the atoms so, whatever their order in the files, and put
// the atoms without a statistics row after them.
struct ResidueStats {
  int H_num = 0;              // atoms of type H that received a statistics row
  int C_num = 0;              // the same for type C
  int N_num = 0;              // the same for type N
  int atom_num = 0;           // keys of this class in the atom list
  double* mean = nullptr;     // mean shift by atom index, ppm (0 when the atom has no row)
  double* std_dev = nullptr;  // standard deviation by atom index, ppm
  double* miss = nullptr;     // fraction of residues without a shift for the atom, 0..1
  double** cov = nullptr;     // atom_num row pointers into one atom_num^2 block, ppm^2
  char* atom_type = nullptr;  // type letter H, C or N by atom index
  int cov_missing = 0;        // 1 when the class has rows but the file has no covariance block
  int residues = 0;           // residues of this type the statistics come from (a row's count
                              // plus missing); 0 without a selected row
};

// One spin system of the stream on standard input.
struct SpinSystem {
  int res_class = 0;        // class of the record's residue type, -1 when not a residue code
  int H_num = 0;            // number of H shifts
  int C_num = 0;            // number of C shifts
  int N_num = 0;            // number of N shifts
  int tot_num = 0;          // H_num + C_num + N_num
  double* H_val = nullptr;  // H shifts in stream order, ppm
  double* C_val = nullptr;  // C shifts, ppm
  double* N_val = nullptr;  // N shifts, ppm
  double* proba = nullptr;  // current mode's likelihood per class (unnormalised)
};

// The arrays one class's view (ResidueStats) points into.
struct ClassArrays {
  std::vector<double> mean;       // by atom index, ppm
  std::vector<double> std_dev;    // by atom index, ppm
  std::vector<double> miss;       // by atom index, 0..1
  std::vector<double*> cov_rows;  // atom_num row pointers into cov_block
  std::vector<double> cov_block;  // atom_num x atom_num, row-major, ppm^2
  std::vector<char> atom_type;    // by atom index, H, C or N
};

// The arrays one spin system's view (SpinSystem) points into.
struct SpinArrays {
  std::vector<double> H_val, C_val, N_val;  // shifts by type in stream order, ppm
  std::vector<double> proba;                // one likelihood per class
};

// Everything spintype reads, and the per-mode results. Views point into the record's own
// arrays, so a record is moved, never copied.
struct ClassifierData {
  std::vector<char*> cs_keys;             // key_count keys "residue atom type", into cs_key_slots
  std::vector<char> cs_key_slots;         // one 48-character slot per atom list entry
  std::vector<int> res_num;               // class of each key's residue
  std::vector<int> cs_num;                // atom index of each key within its class, from 0
  int class_count = 0;                    // number of classes (at most 20)
  int key_count = 0;                      // number of distinct keys
  int spin_count = 0;                     // number of spin systems kept
  std::vector<int> class_residue;         // AA3 position of each class's residue (class_count)
  std::vector<ResidueStats> sdata;        // class_count per-class views
  std::vector<SpinSystem> vdata;          // spin_count spin systems in stream order
  std::vector<ClassArrays> class_arrays;  // what sdata points into, by class
  std::vector<SpinArrays> spin_arrays;    // what vdata points into, by spin system
  std::optional<std::string> sequence;    // -seq: the protein's residues, one-letter upper case

  ClassifierData() = default;
  ClassifierData(ClassifierData&&) = default;
  ClassifierData& operator=(ClassifierData&&) = default;
  ClassifierData(const ClassifierData&) = delete;
  ClassifierData& operator=(const ClassifierData&) = delete;
};

// The one-letter code the report shows for class c: that of its residue, whatever the order of
// the residues in the atom list.
inline char class_letter(const ClassifierData& data, int c) {
  return AA1[data.class_residue[static_cast<std::size_t>(c)]];
}

// The class of the residue at AA3 position residue, or -1 when the atom list gives it none.
inline int class_of_residue(const ClassifierData& data, int residue) {
  for (int c = 0; c < data.class_count; ++c)
    if (data.class_residue[static_cast<std::size_t>(c)] == residue) return c;
  return -1;
}
