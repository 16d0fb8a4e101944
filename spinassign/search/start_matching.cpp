/*
 * Scores each movable spin system against each movable residue plus a leave-out column of its own,
 * and turns the matching's choice into a placement on top of the fixed spin systems.
 */
#include "search/start_matching.h"

#include "min_cost_matching.h"

namespace {

// A column a row cannot take: finite for the solver, above any sum of real costs.
constexpr double forbidden_cost = 1e7;

}  // namespace

Placement start_placement(const CostTables& tables, const MovableSets& sets,
                          const Placement& fixed_only) {
  Placement placement = fixed_only;
  const int rows = static_cast<int>(sets.spins.size());
  const int residues = static_cast<int>(sets.residues.size());
  // Row i's leave-out column is residues + i: for example, 3 spin systems and 5 residues give 8
  // columns, and row 1 leaves out at column 6.
  const int columns = residues + rows;
  if (rows == 0) return placement;
  // Cells not set below keep forbidden_cost, so a row can leave out only through its own column.
  std::vector<double> cost(static_cast<std::size_t>(rows) * columns, forbidden_cost);
  for (int i = 0; i < rows; ++i) {
    const int s = sets.spins[i];
    double* row = &cost[static_cast<std::size_t>(i) * columns];
    for (int j = 0; j < residues; ++j) {
      const int r = sets.residues[j];
      const std::size_t k = static_cast<std::size_t>(s) * tables.residue_count + r;
      // Only a fixed spin system on r-1 is known before the search, so only that link is scored;
      // otherwise the unlinked previous cost is used.
      const int before = tables.linked_to_previous[r] ? fixed_only.spin_at[r - 1] : -1;
      row[j] =
          tables.own[k] + (before >= 0 ? linked_cost(tables, s, before, r) : tables.previous[k]);
    }
    row[residues + i] = tables.unassigned[s];
  }
  const std::vector<int> column = solve_min_cost_matching(cost, rows, columns);
  for (int i = 0; i < rows; ++i) {
    // A column at or beyond residues is a leave-out column, so the spin system keeps its -1 from
    // fixed_only.
    if (column[i] >= residues) continue;
    const int r = sets.residues[column[i]];
    placement.residue_of[sets.spins[i]] = r;
    placement.spin_at[r] = sets.spins[i];
  }
  return placement;
}
