// The three kinds of evidence for placing a spin system at a residue, as costs in nats:
// its own shifts against the residue's type, its i-1 copies against the preceding residue's
// type when no spin system sits there, and the agreement of its i-1 copies with the own shifts
// of the spin system that does sit there (two noisy copies of one shift, or a wrong peak).
#pragma once

#include "model/scoring_model.h"

// A residue that holds nothing before it: the i-1 copies of the spin system after it have no
// source (first residue of a chain, or after a break).
inline constexpr int no_predecessor = -1;

// -log P(own shifts of spin s | residue type t): each atom of t with a shift contributes its
// density and the chance it was observed; each atom of t without a shift the chance it is
// missing, but only when the input measured that atom in some spin system; a shift of an atom
// t lacks costs foreign_atom_cost.
double own_type_cost(const ScoringModel& model, int s, int t);

// The same against columns (a type's statistics as its neighbours move them).
double own_cost(const ScoringModel& model, int s, const TypeColumns& columns);

// -log P(i-1 copies of spin s | preceding residue of type t), as own_type_cost over the
// copies. For t == no_predecessor every copy counts as a wrong peak. A spin system without any
// copy (an assigned residue, or experiments without i-1 peaks) costs 0 here and in link_cost.
double previous_type_cost(const ScoringModel& model, int s, int t);

// Cost of spin s following spin p: for every atom, -log[(1-e) N(d; 0, sqrt(2) noise) + e u]
// for a copy and an own shift d apart (e the outlier weight, u the atom's typical density);
// -log(loss) for an own shift without copy. A copy without own shift is scored against the
// preceding residue's type by copy_type_cost, which the link alone cannot know.
double link_cost(const ScoringModel& model, int s, int p);

// -log density of spin s's copy of atom a (present) under residue type t; foreign_atom_cost
// when t lacks the atom; -log u when t < 0 (a residue that is not a standard amino acid).
double copy_type_cost(const ScoringModel& model, int s, std::size_t a, int t);

// How much better spin s following spin p explains their shifts than the two being unrelated,
// in nats (negative favours the link): over the atoms with both a copy in s and an own shift
// in p, -log[(1-e) N(d; 0, sqrt(2) noise) / u + e]. Atoms missing on either side say nothing,
// so spin systems with few shifts do not crowd the candidate lists.
double link_evidence(const ScoringModel& model, int s, int p);
