// The enumeration of a full-permutation engine for one atom type: GSL's combinations choose
// which of the type's atoms hold the shifts, its permutations which shift each chosen atom
// holds (lexicographic order, as the results' last bits depend on it), and the tags mark the
// chosen atoms for the occupancy weight. Shared by the independent and the dependent engine.
#pragma once

#include <gsl/gsl_combination.h>
#include <gsl/gsl_permutation.h>

#include <vector>

#include "classifier_data.h"
#include "guarded.h"
#include "terms/likelihood_terms.h"

// The GSL objects of one type and its tags. GSL has no empty combination set or permutation,
// so a type without atoms enumerates one combination of 0 out of 1, and a type without shifts
// one permutation of size 1 whose element is never read.
struct TypeEnumeration {
  gsl_permutation* perm = nullptr;
  gsl_combination* comb = nullptr;
  std::vector<int> atoms;  // the chosen atoms (comb) as ints, increasing
  int* tag = nullptr;      // per atom of the type: 1 chosen (observed), 0 missing
  int no_atom_tag = 0;     // stands in for tag when the type has no atom (never read)
};

// Allocates type t's objects, its tags last; where names the engine in an allocation report.
void alloc_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t);

// Releases what alloc_type allocated, in the same order; where names the engine.
void free_type(DiagLocation where, TypeEnumeration& e, const TypeBlock& block, int t);

// Marks the current combination's atoms as observed (1) and the rest as missing (0), keeps a
// copy of the chosen atoms and returns the occupancy weight of the type.
double take_combination(TypeEnumeration& e, const TypeBlock& block, const ResidueStats& r);
