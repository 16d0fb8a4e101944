// The input of the placement, as plain records: the protein's residues in chain order, and the
// spin systems, each with the shifts of its own atoms and the copies of the preceding residue's
// shifts that the experiments linking a residue to its predecessor give (CA-1, CB-1, C-1, HA-1).
#pragma once

#include <string>
#include <vector>

struct AtomShift {
  std::string atom;    // atom name as in the atom list (H, N, CA, CB, C, HA, ...)
  double value = 0.0;  // shift, ppm
};

struct SpinSystemShifts {
  std::string name;                 // label as in the input ("@12")
  std::vector<AtomShift> own;       // the spin system's own shifts
  std::vector<AtomShift> previous;  // copies of the preceding residue's shifts
  int known_type = -1;              // residue type the input already gives (AA3 index), or -1
  int fixed_residue = -1;           // residue the input already assigns it to, or -1
};

struct SequenceResidue {
  std::string chain;          // chain code
  std::string sequence_code;  // residue's sequence code within the chain
  std::string name;           // residue name (three-letter code)
  int type = -1;              // AA3 index; -1 for a residue that is not a standard amino acid
  bool chain_start = false;   // nothing precedes it: first of its chain, or after a break
};

struct ProteinSequence {
  std::vector<SequenceResidue> residues;  // every chain, in order
};

// True when spin has at least one shift of an atom the atom list knows (own or copy).
bool has_scored_shift(const SpinSystemShifts& spin);

// The spin systems of spins that take part in the placement (a shift the atom list knows, or
// fixed), by input number in input order.
std::vector<int> spins_taking_part(const std::vector<SpinSystemShifts>& spins);

// True when residue can hold a spin system: a standard amino acid with an amide proton
// (prolines have none; they still precede a residue that holds one).
bool can_hold_spin_system(const SequenceResidue& residue);
