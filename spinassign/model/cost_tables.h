// Every cost the search needs, computed once: spin system by residue for the own and the
// unlinked i-1 terms, spin system by spin system for the links, and the price of leaving a
// spin system out. The search then only adds table entries for the residues a move touches.
#pragma once

#include <vector>

#include "model/scoring_model.h"
#include "model/spin_system.h"

// A spin system whose type the input gives, at a residue of another type: finite (the matching
// needs finite costs), above any cost the shifts themselves can produce.
inline constexpr double wrong_known_type_cost = 1000.0;

struct CostTables {
  int spin_count = 0;              // S, spin systems in input order
  int residue_count = 0;           // R, residues of the sequence
  std::vector<double> own;         // S x R: own shifts against residue r's type, nats
  std::vector<double> previous;    // S x R: i-1 copies against residue r-1 (nothing linked)
  std::vector<double> link;        // S x S: [s * S + p], spin s right after spin p, nats
  std::vector<double> unassigned;  // S: spin system left out, nats (energy_params.h)
  // A copy whose own shift is missing in the spin system before is scored against the type of
  // the residue before; which copies those are depends only on the own shifts the spin system
  // before has among the linked atoms (its class).
  int class_count = 0;                   // C, distinct patterns of own shifts among linked atoms
  std::vector<int> own_class;            // S: the pattern of each spin system
  std::vector<int> type_before;          // R: type of residue r-1, aa_count when not standard
  std::vector<double> copy_only;         // S x (aa_count + 1) x C: [(s * (aa_count+1) + t) * C + c]
  std::vector<char> holds;               // R: 1 when the residue can hold a spin system
  std::vector<char> linked_to_previous;  // R: 1 when residue r-1 precedes r in its chain
};

// Cost of spin s on residue r right after spin p (on r-1): the link and the copies p cannot
// match, nats.
double linked_cost(const CostTables& tables, int s, int p, int r);

// Fills the tables for the spin systems of model (their known types taken from spins) on
// sequence. Residues that cannot hold a spin system get own cost wrong_known_type_cost.
CostTables build_cost_tables(const ScoringModel& model, const std::vector<SpinSystemShifts>& spins,
                             const ProteinSequence& sequence);
