// A placement: which residue each spin system sits on (or none), and the reverse. Its energy
// is the sum over occupied residues of the own cost and of either the link to the spin system
// on the preceding residue or the unlinked i-1 cost, plus the price of every spin system left
// out. Spin systems the input assigns sit on their residues and never move.
#pragma once

#include <vector>

#include "model/cost_tables.h"

struct Placement {
  std::vector<int> residue_of;  // by spin system: its residue, or -1 when left out
  std::vector<int> spin_at;     // by residue: the spin system on it, or -1
};

// Where moves may act: the residues that can hold a spin system and hold no fixed one, in
// sequence order, and the spin systems that are not fixed.
struct MovableSets {
  std::vector<int> residues;     // residue numbers, ascending
  std::vector<int> position_of;  // by residue: index in residues, or -1
  std::vector<int> spins;        // spin system numbers, ascending
  std::vector<char> fixed;       // by spin system: 1 when the input assigns it
};

// An empty placement with every fixed spin system (fixed_residue[s] >= 0) on its residue.
Placement fixed_only_placement(const CostTables& tables, const std::vector<int>& fixed_residue);

// The movable residues and spin systems of a placement that holds the fixed ones only.
MovableSets movable_sets(const CostTables& tables, const Placement& fixed_only);

// Cost of residue r: 0 when empty, else own + (link to the spin system on r-1 when r-1
// precedes r in its chain and holds one, otherwise the unlinked i-1 cost), nats.
double residue_cost(const CostTables& tables, const Placement& placement, int r);

// The whole energy: every residue's cost plus the price of every spin system left out.
double placement_energy(const CostTables& tables, const Placement& placement);
