// The three kinds of evidence for placing a spin system at a residue, as costs in nats:
// its own shifts against the residue's type, its i-1 copies against the preceding residue's
// type when no spin system sits there, and the agreement of its i-1 copies with the own shifts
// of the spin system that does sit there (two noisy copies of one shift, or a wrong peak).
#pragma once

#include "model/scoring_model.h"

// A residue that holds nothing before it: the i-1 copies of the spin system after it have no
// source (first residue of a chain, or after a break).
inline constexpr int no_predecessor = -1;

// Nucleus filter of rows_against_type: every atom.
inline constexpr char any_kind = '\0';

// -log P(row | residue type) for a row of shifts (own or i-1 copies) against type's columns:
// each atom of the type with a shift contributes its density and the chance it was observed;
// each atom without a shift the chance it is missing, when measured says the input has it
// somewhere; a shift of an atom the type lacks costs foreign_atom_cost. Only the atoms of
// nucleus kind ('H', 'C', 'N'; any_kind: all) count, their shifts moved by -offset (ppm).
double rows_against_type(const ScoringModel& model, const std::vector<double>& row,
                         const std::vector<char>& measured, const TypeColumns& type,
                         char kind = any_kind, double offset = 0.0);

// True when row holds a carbon shift: only then do shifts tell a residue's secondary structure.
bool has_carbon(const ScoringModel& model, const std::vector<double>& row);

// -ss: true when row is scored under the mixture of the structure classes for type t: the
// model has them, row holds a carbon shift and t has residues in some class.
bool mixes_structure(const ScoringModel& model, const std::vector<double>& row, int t);

// -ss: -log of the weighted sum over the structure classes of exp(-costs[k]), each class
// weighted by type t's share of residues in it; infinite when every class's cost is.
// REQUIRES: t has residues in some class.
double mixed_cost(const ScoringModel& model, int t, const double (&costs)[structure_count]);

// -log P(own shifts of spin s | residue type t): each atom of t with a shift contributes its
// density and the chance it was observed; each atom of t without a shift the chance it is
// missing, but only when the input measured that atom in some spin system; a shift of an atom
// t lacks costs foreign_atom_cost.
double own_type_cost(const ScoringModel& model, int s, int t);

// The same against columns (a type's statistics as its neighbours move them).
double own_cost(const ScoringModel& model, int s, const TypeColumns& columns);

// -log P(i-1 copies of spin s | preceding residue of type t), as own_type_cost over the
// copies; under the mixture of the structure classes when mixes_structure says so. For t ==
// no_predecessor every copy counts as a wrong peak. A spin system without any copy (an assigned
// residue, or experiments without i-1 peaks) costs 0 here and in link_cost.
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
