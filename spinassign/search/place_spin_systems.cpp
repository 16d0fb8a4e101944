/*
 * Places only the spin systems that take part. They are renumbered 0..n-1 for the model, the cost
 * tables and the search, and index maps each one back to its input number at the end.
 */
#include "search/place_spin_systems.h"

#include "model/cost_tables.h"
#include "model/scoring_model.h"
#include "search/link_candidates.h"
#include "search/start_matching.h"

std::vector<SpinOutcome> place_spin_systems(const ShiftStatistics& statistics,
                                            const StructureStatistics* structure,
                                            const std::vector<SpinSystemShifts>& spins,
                                            const ProteinSequence& sequence,
                                            const EnergyParams& energy, const SearchParams& search,
                                            Progress* progress) {
  const std::vector<int> index = spins_taking_part(spins);  // input number of each taking part
  std::vector<SpinSystemShifts> taking_part;
  for (int s : index) taking_part.push_back(spins[s]);
  // A spin system that takes no part keeps the default outcome (residue -1, confidence 0), as does
  // every spin system when none take part.
  std::vector<SpinOutcome> outcomes(spins.size());
  if (taking_part.empty()) return outcomes;
  const ScoringModel model = build_scoring_model(statistics, taking_part, energy, structure);
  const CostTables tables = build_cost_tables(model, taking_part, sequence);
  std::vector<int> fixed;
  for (const SpinSystemShifts& spin : taking_part) fixed.push_back(spin.fixed_residue);
  const Placement fixed_only = fixed_only_placement(tables, fixed);
  // The order matters: the movable sets are taken from the fixed-only placement, and the start
  // placement needs both of them.
  const MovableSets sets = movable_sets(tables, fixed_only);
  const Placement start = start_placement(tables, sets, fixed_only);
  const LinkCandidates candidates = find_link_candidates(model, search.candidates);
  SearchOutcome outcome = search_placements(tables, candidates, sets, start, search, progress);
  for (std::size_t i = 0; i < index.size(); ++i) outcomes[index[i]] = std::move(outcome.spins[i]);
  return outcomes;
}
