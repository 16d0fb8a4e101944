// The enumeration records of one selected-permutation engine call: one AssignmentEnum per atom
// type with the candidates selected and pruned, shared by the independent and the dependent
// engines (select_perm.h), which enumerate them H outermost and N innermost.
#pragma once

#include "terms/candidate_enum.h"
#include "terms/likelihood_terms.h"

// The three enumeration records of one engine call, released on every way out.
struct TypeRecords {
  AssignmentEnum e[type_count];
  int prepared = 0;  // records allocated so far
};

// Allocates and selects the candidates of every type in turn. Returns false as soon as a type
// admits no plausible assignment (the likelihood is then 0).
bool prepare_records(TypeRecords& records, const TypeBlock b[type_count], const ResidueStats& r);

// Whether every type has a first plausible assignment, each record then standing on it.
bool every_type_assignable(TypeRecords& records, const TypeBlock b[type_count]);

// Releases the records prepared so far.
void release_records(TypeRecords& records);

// Class atom of each row of type t: row first_row + i is shift i, on the atom it holds now.
void assigned_rows(const AssignmentEnum& e, const TypeBlock& b, int first_row, int* row_atom);

// Plausible assignments of prepared records at most: the product of the candidate counts,
// multiplied type by type, shift by shift.
double candidate_product(const TypeRecords& records, const TypeBlock b[type_count]);

// Shifts of one type left with two or more candidates. After pruning, the atom of a shift
// with a single candidate is in no other shift's list, so only these shifts have a choice.
int open_shifts(const AssignmentEnum& e, const TypeBlock& b);
