// Sums over the one-to-one assignments of one type's shifts to the class's atoms of that type
// by dynamic programming: the atoms are taken one by one, and the state is the set of shifts
// already placed, so the work is n * m * 2^m instead of the n!/(n-m)! terms of an enumeration.
// The independent engines use it when an enumeration would exceed the term budget.
#pragma once

#include <vector>

// Largest number of shifts the sum runs over: 2^24 states of 8 bytes are 128 MiB, and a type
// with 24 shifts among 24 atoms takes about 24 * 24 * 2^23 = 4.8e9 steps (seconds). Beyond it
// the engines keep the enumeration, which the long-run warning then announces.
inline constexpr int max_dp_shifts = 24;

// The factors of one type: every atom contributes held(i, j) when it holds shift i and
// free_factor[j] when it holds none, and an assignment's weight is the product over the atoms.
struct AssignmentWeights {
  int rows = 0;              // shifts to place, 0..max_dp_shifts
  int n_atoms = 0;           // atoms of the type, at least rows
  std::vector<double> held;  // rows x n_atoms, row-major: 0 where atom j may not hold shift i
  std::vector<double> free_factor;  // n_atoms: factor of an atom that holds no shift
};

// Sets w to rows x n_atoms with every held factor 0 and every free factor 1.
void reset_weights(AssignmentWeights& w, int rows, int n_atoms);

// The sum over every one-to-one assignment of the rows to distinct atoms of the product over
// all atoms of their factors. 1 for no row and no atom; 0 when rows > n_atoms.
// REQUIRES: w.rows <= max_dp_shifts.
double assignment_sum(const AssignmentWeights& w);

// Number of steps assignment_sum takes for m rows and n atoms (n * m * 2^m), for cost estimates.
double assignment_sum_steps(int m, int n);
