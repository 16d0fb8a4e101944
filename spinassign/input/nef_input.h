// A NEF file as the placement's input: the molecular system as the sequence (each chain's
// residues together, in the order of its rows, whatever the rows of other chains between them),
// and the first shift list as spin systems. Rows of a residue of the sequence make a fixed spin
// system (the user's own assignment); rows of a residue the sequence lacks are left out (the
// shared NEF rule, nef_names.h); every other row belongs to an unassigned spin system named by
// its sequence code ("@12" own atoms, "@12-1" the i-1 copies; "chain:code" where two spin
// systems would share a name, "A:7" and "@-:7"). NEF atom names are read as the atom list's
// names; what cannot be used is said in warnings. Never ends the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/shift_statistics.h"
#include "model/spin_system.h"
#include "nef_entry.h"

struct NefInput {
  NefEntry nef;                         // the file as read (views into the caller's text)
  ProteinSequence sequence;             // the molecular system's residues
  std::vector<SpinSystemShifts> spins;  // every spin system, in the order of its first row
  std::vector<int> residue_of_row;      // by molecular-system row: its residue in sequence
  std::vector<std::string> chains;      // by spin system: the chain code its rows give
  std::vector<std::string> codes;       // by spin system: the sequence code its rows give,
                                        // without "-1"
  std::vector<int> spin_of_row;         // by shift row: its spin system, -1 for none
  std::vector<char> copy_row;           // by shift row: 1 for a row of i-1 atoms
  std::vector<std::string> messages;    // "Error: " and "Warning: " lines, in order
  bool failed = false;                  // an error ends the run
};

// Reads text (the file path, for messages) with the atom names of statistics. The result's
// views point into text, which must outlive it.
NefInput read_nef_input(const std::string& path, std::string_view text,
                        const ShiftStatistics& statistics);
