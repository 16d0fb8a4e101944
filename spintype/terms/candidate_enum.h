// Plausible assignments of one type's observed shifts to the class's atoms of that type: an atom
// is a candidate when the shift's normal density under it exceeds 1e-6, atoms claimed by
// single-candidate shifts are pruned from the others, and an odometer lists every one-to-one
// assignment in increasing lexicographic order of candidate positions, one per call.
#pragma once

// A candidate's density must exceed this (per ppm).
inline constexpr double candidate_density_min = 1e-6;

// One type's enumeration state ("enumd" in allocation messages). Shift i means observed shift
// i of the type, atom j atom j of the type within the class.
struct AssignmentEnum {
  int** val = nullptr;     // row i: candidate atoms of shift i, increasing, max_val[i] used
  int* max_val = nullptr;  // number of candidates of each shift
  int* pos = nullptr;      // position in its row of each shift's current atom, -1 when none
  int* tag = nullptr;      // shift currently holding each atom, -1 when free
};

// Allocates rows x columns candidate slots (zero-filled), max_val and pos (zero-filled) and
// columns tags. Callers pass at least one row and one column.
void alloc_enum_data(AssignmentEnum& enumd, int rows, int columns);

// Selects the candidates of the n_obs shifts x among the n_atoms atoms starting at class atom
// offset, then prunes. Returns 0 when usable, 1 when a shift has no candidate, 2 when two
// shifts are left with the same single atom.
int init_enum_data(AssignmentEnum& enumd, const double* mean, const double* std_dev, int n_atoms,
                   int offset, int n_obs, const double* x);

// The pruning phase of init_enum_data on the candidate lists already in enumd: repeated
// passes in which every single-candidate shift removes its atom from the other shifts' lists,
// until a pass changes nothing. Returns 0, or 2 when two shifts are left with the same atom.
int prune_candidates(AssignmentEnum& enumd, int n_obs);

// Positions enumd on its first assignment (the empty one when n_obs is 0). Returns 0 when one
// exists, 1 when none does.
int select_enum_init_first(AssignmentEnum& enumd, int n_obs, int n_atoms);

// Moves to the next assignment. Returns 0 when there is one, 1 when the enumeration is over
// (all positions -1, all atoms free again; at once when n_obs is 0).
int select_enum_next(AssignmentEnum& enumd, int n_obs);

// Releases the arrays and clears the pointers.
void free_enum_data(AssignmentEnum& enumd);

// Debug print of positions and tags on standard output.
void print_enum(const AssignmentEnum& enumd, int n_obs, int n_atoms);
