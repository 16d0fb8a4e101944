// The residues of one NMR-STAR entry with their assigned H, C and N shifts: what a spin system
// is for spinlister. Both formats are read (2.1 and 3.x, told apart by the entry's first tag)
// with the rows accepted as the statistics harvest accepts them: rows that scan as shift rows,
// shifts within -10..250 ppm. One residue is one run of rows with the same residue (and, in
// NMR-STAR 3, the same molecule of the assembly) in the first assigned shift list. A NEF file
// (first tag _nef_...) gives its assigned residues and its unassigned spin systems instead
// (see nef_residues.h).
#pragma once

#include <string>
#include <vector>

struct ListedShift {
  std::string atom;   // atom name (NMR-STAR 2.1 name; methyl groups as pseudo-atoms)
  char type;          // 'H', 'C' or 'N'
  std::string value;  // the shift, ppm, in the shortest form that reads back as the same
                      // double (".78" and "0.780" both give "0.78")
};

struct ListedResidue {
  std::string number;               // residue sequence number (NEF: sequence code) as written
  std::string label;                // residue label (ALA); UNK for an unassigned spin system
  std::vector<ListedShift> shifts;  // in entry order; a repeated atom keeps its later value
                                    // (NEF: its first)
  std::string molecule = "";        // its molecule: NMR-STAR 3's Entity_assembly_ID, NEF's
                                    // chain code; empty for NMR-STAR 2.1
  bool assigned = true;             // false for a NEF file's unassigned spin system
};

struct EntryResidues {
  std::string entry_id;                 // the data block name (4974), or the file name
  bool nef = false;                     // read from a NEF file: residues carry chain codes
  std::vector<ListedResidue> residues;  // in entry order, standard amino acids only
  std::vector<std::string> messages;    // warnings (and the error, if any), complete lines
  bool failed = false;                  // the entry could not be read (see messages)
};

// The residues of the entry text read from path (path names the file in messages).
EntryResidues read_entry_residues(const std::string& path, const std::string& text);

// value in the shortest form that reads back as the same double, as listed shifts are written.
std::string canonical_shift(double value);
