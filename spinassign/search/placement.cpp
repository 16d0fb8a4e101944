/*
 * Builds and scores placements. fixed_only_placement fills residue_of and spin_at together with
 * the fixed spin systems. movable_sets derives from that placement the residues and spin systems
 * that moves may touch. residue_cost and placement_energy score any placement from the cost
 * tables.
 */
#include "search/placement.h"

Placement fixed_only_placement(const CostTables& tables, const std::vector<int>& fixed_residue) {
  Placement placement{std::vector<int>(tables.spin_count, -1),
                      std::vector<int>(tables.residue_count, -1)};
  for (int s = 0; s < tables.spin_count; ++s) {
    const int r = fixed_residue[s];
    // A negative fixed_residue means the spin system is free, so it stays at -1 on both sides of
    // the placement.
    if (r < 0) continue;
    placement.residue_of[s] = r;
    placement.spin_at[r] = s;
  }
  return placement;
}

MovableSets movable_sets(const CostTables& tables, const Placement& fixed_only) {
  MovableSets sets;
  sets.position_of.assign(tables.residue_count, -1);
  for (int r = 0; r < tables.residue_count; ++r)
    if (tables.holds[r] && fixed_only.spin_at[r] < 0) {
      sets.position_of[r] = static_cast<int>(sets.residues.size());
      sets.residues.push_back(r);
    }
  sets.fixed.assign(tables.spin_count, 0);
  for (int s = 0; s < tables.spin_count; ++s) {
    if (fixed_only.residue_of[s] >= 0)
      sets.fixed[s] = 1;
    else
      sets.spins.push_back(s);
  }
  return sets;
}

double residue_cost(const CostTables& tables, const Placement& placement, int r) {
  const int s = placement.spin_at[r];
  if (s < 0) return 0.0;
  // own and previous are flat tables with one row per spin system: for example, s=2,
  // residue_count=100 and r=5 give k=205.
  const std::size_t k = static_cast<std::size_t>(s) * tables.residue_count + r;
  double cost = tables.own[k];
  // spin_at[r - 1] is read only when linked_to_previous[r] is set, so a residue whose flag is
  // clear never looks before itself.
  const int p = tables.linked_to_previous[r] ? placement.spin_at[r - 1] : -1;
  if (p >= 0)
    cost += linked_cost(tables, s, p, r);
  else
    cost += tables.previous[k];
  return cost;
}

double placement_energy(const CostTables& tables, const Placement& placement) {
  double energy = 0.0;
  for (int r = 0; r < tables.residue_count; ++r) energy += residue_cost(tables, placement, r);
  for (int s = 0; s < tables.spin_count; ++s)
    if (placement.residue_of[s] < 0) energy += tables.unassigned[s];
  return energy;
}
