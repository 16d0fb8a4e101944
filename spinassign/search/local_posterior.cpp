/*
 * For each movable spin system, compares its current residue with every single change. trade_delta
 * swaps the spin system with a residue's occupant, or leaves it out, re-scores only the residues
 * whose cost can change, and then restores the placement. The energy changes become Boltzmann
 * weights, normalised together with weight 1 for staying put.
 */
#include "search/local_posterior.h"

#include <cmath>

namespace {

// Energy of the residues r1, r2 (each >= 0 or -1) and their successors, each counted once.
double local_energy(const CostTables& tables, const Placement& p, int r1, int r2) {
  // Each successor is included because its cost reads the spin system before it. The inner loop
  // skips a residue already counted, for example when r2 = r1 + 1.
  int residues[4] = {r1, r1 >= 0 ? r1 + 1 : -1, r2, r2 >= 0 ? r2 + 1 : -1};
  double energy = 0.0;
  for (int i = 0; i < 4; ++i) {
    const int r = residues[i];
    if (r < 0 || r >= tables.residue_count) continue;
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || residues[j] == r;
    if (!seen) energy += residue_cost(tables, p, r);
  }
  return energy;
}

double unplaced(const CostTables& tables, const Placement& p, int s) {
  return s >= 0 && p.residue_of[s] < 0 ? tables.unassigned[s] : 0.0;
}

// Moves spin s (on residue from, or -1) to residue to (or -1), trading with its occupant;
// returns the energy change and leaves the placement as it was.
double trade_delta(const CostTables& tables, Placement& p, int s, int to) {
  const int from = p.residue_of[s];
  const int other = to >= 0 ? p.spin_at[to] : -1;
  const auto energy = [&] {
    return local_energy(tables, p, from, to) + unplaced(tables, p, s) + unplaced(tables, p, other);
  };
  const auto put = [&](int on_to, int on_from) {  // spin systems onto to and from
    if (to >= 0) p.spin_at[to] = on_to;
    if (from >= 0) p.spin_at[from] = on_from;
    if (on_to >= 0) p.residue_of[on_to] = to;
    if (on_from >= 0) p.residue_of[on_from] = from;
  };
  const double before = energy();
  // With to = -1 this leaves s out and empties from. With from = -1 it places s and leaves other
  // out. The second put restores both.
  put(s, other);
  const double after = energy();
  put(other, s);
  return after - before;
}

}  // namespace

std::vector<std::vector<Alternative>> local_posterior(const CostTables& tables,
                                                      const MovableSets& sets,
                                                      Placement placement) {
  std::vector<std::vector<Alternative>> shares(tables.spin_count);
  // Fixed spin systems are not in sets.spins, so they keep this one entry with share 1.
  for (int s = 0; s < tables.spin_count; ++s) shares[s] = {{placement.residue_of[s], 1.0}};
  std::vector<Alternative> weights;
  for (int s : sets.spins) {
    const int from = placement.residue_of[s];
    weights.assign(1, {from, 1.0});
    double total = 1.0;
    const auto weigh = [&](int to) {
      const double delta = trade_delta(tables, placement, s, to);
      // Above 700 nats the weight is taken as zero, since exp(-delta) would be near the smallest
      // double.
      const double weight = delta < 700.0 ? std::exp(-delta) : 0.0;
      weights.push_back({to, weight});
      total += weight;
    };
    for (int r : sets.residues)
      if (r != from) weigh(r);
    if (from >= 0) weigh(-1);
    shares[s].clear();
    for (const Alternative& w : weights)
      if (w.residue == from || w.share / total >= smallest_local_share)
        shares[s].push_back({w.residue, w.share / total});
  }
  return shares;
}
