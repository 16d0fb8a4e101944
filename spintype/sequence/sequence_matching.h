// -seq, the matching to the sequence: every spin system comes from one residue of the sequence, and
// no two from the same one. After each mode's report, the spin systems are matched to distinct
// residues at the smallest total cost -log(share), the share of the residue's class in the
// spin system's report line, over all spin systems at once (min_cost_matching.h), and the
// residue each spin system of unknown type receives is written in a block of "#" lines.
#pragma once

#include <string>
#include <vector>

#include "classifier_data.h"

// Cost of a residue whose class has share 0 (or no class in the atom list): finite, so the
// solver can still take it, and above -log of the smallest positive double (744.4), so any
// residue with a share is preferred to it.
inline constexpr double zero_share_cost = 2000.0;

// Cost of leaving a spin system without a residue: above the cost of every residue with a
// share, below that of one without. A spin system goes unassigned only when otherwise it, or
// another one, would take a residue its report line gives nothing: the surplus when spin
// systems outnumber residues, or a spin system that fits none of the residues left.
inline constexpr double unmatched_cost = 1000.0;

// Where one spin system went.
struct SequencePlace {
  int position = -1;   // residue in the sequence, from 0; -1 when unassigned
  double share = 0.0;  // share of that residue's class in the spin system's report, 0..1
};

// Cost of giving spin system s of data the residue letter: -log of the share of its class (proba
// over the sum of proba, as in the report) for an unknown type; 0 for a residue of the spin
// system's own type when that is known. zero_share_cost where that share is 0 or not a number.
double residue_cost(const ClassifierData& data, const SpinSystem& s, char letter);

// The place of every spin system of data (vdata order) in one cheapest matching to distinct
// residues of residues, with unassigned slots as above. The cost depends on the residue's type
// only, so among residues of one type the positions go to the spin systems in stream order.
std::vector<SequencePlace> match_to_sequence(const ClassifierData& data,
                                             const std::string& residues);

// Writes the block on standard output: its header line, then one line per spin system of
// unknown type with its residue, position (from 1) and share, or "unassigned".
void print_sequence_matching(const ClassifierData& data, const std::string& residues);
