#include "search/annealing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A uniform integer in 0 .. n - 1 (n > 0).
int draw(RandomStream& rng, int n) {
  return static_cast<int>(random_below(rng, static_cast<std::uint64_t>(n)));
}

// A tentative move: the residues it changes with their new spin systems, and what undoing it
// needs. Each residue appears at most once.
struct Move {
  std::vector<std::pair<int, int>> changes;       // (residue, new spin system or -1)
  std::vector<int> previous;                      // spin system on each changed residue before
  std::vector<int> affected;                      // residues whose cost may change
  std::vector<int> spins;                         // spin systems whose residue may change
  std::vector<unsigned> residue_mark, spin_mark;  // stamps for de-duplication
  unsigned stamp = 0;
  std::vector<int> block;        // scratch for block contents
  std::vector<double> new_cost;  // cost of each affected residue after the move
};

struct Annealer {
  const CostTables& tables;
  const MovableSets& sets;
  const LinkCandidates& candidates;
  const SearchParams& params;
  RandomStream& rng;
  Placement& placement;
  Move move;
  std::vector<double> cost_at;  // current cost of every residue (residue_cost), nats
};

double left_out_energy(const Annealer& a) {
  double energy = 0.0;
  for (int s : a.move.spins)
    if (a.placement.residue_of[s] < 0) energy += a.tables.unassigned[s];
  return energy;
}

// Energy of the touched part before the move, from the cached residue costs.
double energy_before(const Annealer& a) {
  double energy = left_out_energy(a);
  for (int r : a.move.affected) energy += a.cost_at[r];
  return energy;
}

// Energy of the touched part after the move; keeps the new residue costs for commit().
double energy_after(Annealer& a) {
  double energy = left_out_energy(a);
  a.move.new_cost.clear();
  for (int r : a.move.affected) {
    a.move.new_cost.push_back(residue_cost(a.tables, a.placement, r));
    energy += a.move.new_cost.back();
  }
  return energy;
}

void commit(Annealer& a) {
  for (std::size_t i = 0; i < a.move.affected.size(); ++i)
    a.cost_at[a.move.affected[i]] = a.move.new_cost[i];
}

// Collects the residues and spin systems the pending changes touch.
void collect(Annealer& a) {
  Move& m = a.move;
  if (++m.stamp == 0) {
    std::fill(m.residue_mark.begin(), m.residue_mark.end(), 0u);
    std::fill(m.spin_mark.begin(), m.spin_mark.end(), 0u);
    m.stamp = 1;
  }
  m.affected.clear();
  m.spins.clear();
  const auto add_residue = [&](int r) {
    if (m.residue_mark[r] != m.stamp) m.residue_mark[r] = m.stamp, m.affected.push_back(r);
  };
  const auto add_spin = [&](int s) {
    if (s >= 0 && m.spin_mark[s] != m.stamp) m.spin_mark[s] = m.stamp, m.spins.push_back(s);
  };
  for (const auto& [r, s] : m.changes) {
    add_residue(r);
    if (r + 1 < a.tables.residue_count && a.tables.linked_to_previous[r + 1]) add_residue(r + 1);
    add_spin(s);
    add_spin(a.placement.spin_at[r]);
  }
}

void apply(Annealer& a) {
  Move& m = a.move;
  Placement& p = a.placement;
  m.previous.clear();
  for (const auto& [r, s] : m.changes) {
    m.previous.push_back(p.spin_at[r]);
    p.spin_at[r] = s;
  }
  for (int old : m.previous)
    if (old >= 0) p.residue_of[old] = -1;
  for (const auto& [r, s] : m.changes)
    if (s >= 0) p.residue_of[s] = r;
}

void undo(Annealer& a) {
  Move& m = a.move;
  Placement& p = a.placement;
  for (const auto& [r, s] : m.changes)
    if (s >= 0) p.residue_of[s] = -1;
  for (std::size_t i = 0; i < m.changes.size(); ++i) {
    const int r = m.changes[i].first;
    p.spin_at[r] = m.previous[i];
    if (m.previous[i] >= 0) p.residue_of[m.previous[i]] = r;
  }
}

// Carries the spin systems on movable positions [from, from + length) to [to, to + length).
// Disjoint blocks trade places; overlapping ones rotate, the displaced spin systems keeping
// their order in the positions the block left.
void block_move(Annealer& a, int from, int to, int length) {
  Move& m = a.move;
  const std::vector<int>& residues = a.sets.residues;
  const auto spin_on = [&](int position) { return a.placement.spin_at[residues[position]]; };
  if (from == to || length <= 0) return;
  if (from + length <= to || to + length <= from) {
    for (int i = 0; i < length; ++i) {
      m.changes.emplace_back(residues[to + i], spin_on(from + i));
      m.changes.emplace_back(residues[from + i], spin_on(to + i));
    }
    return;
  }
  const int low = std::min(from, to), high = std::max(from, to) + length;
  m.block.clear();
  if (to > from) {
    for (int i = from + length; i < to + length; ++i) m.block.push_back(spin_on(i));
    for (int i = from; i < from + length; ++i) m.block.push_back(spin_on(i));
  } else {
    for (int i = from; i < from + length; ++i) m.block.push_back(spin_on(i));
    for (int i = to; i < from; ++i) m.block.push_back(spin_on(i));
  }
  for (int i = low; i < high; ++i) m.changes.emplace_back(residues[i], m.block[i - low]);
}

int random_length(Annealer& a) { return 1 + draw(a.rng, a.params.max_block); }

// True when the spin systems on movable positions i-1 and i sit on consecutive residues and
// their link is better than no link: they belong to one fragment.
bool linked_pair(const Annealer& a, int i) {
  const int r = a.sets.residues[i];
  if (a.sets.residues[i - 1] != r - 1 || !a.tables.linked_to_previous[r]) return false;
  const int s = a.placement.spin_at[r], p = a.placement.spin_at[r - 1];
  if (s < 0 || p < 0) return false;
  const std::size_t k = static_cast<std::size_t>(s) * a.tables.residue_count + r;
  return a.tables.link[static_cast<std::size_t>(s) * a.tables.spin_count + p] <
         a.tables.previous[k];
}

// Length of a block to carry from position start: half the time a random length, otherwise
// the fragment that runs from start forward (or backward, ending at start), within max_block.
int block_length(Annealer& a, int start, bool forward) {
  if (random_uniform(a.rng) < a.params.fragment_share) {
    const int m = static_cast<int>(a.sets.residues.size());
    int length = 1;
    if (forward)
      while (length < a.params.max_block && start + length < m && linked_pair(a, start + length))
        ++length;
    else
      while (length < a.params.max_block && start - length >= 0 &&
             linked_pair(a, start - length + 1))
        ++length;
    return length;
  }
  return random_length(a);
}

void single_move(Annealer& a) {
  const int s = a.sets.spins[draw(a.rng, static_cast<int>(a.sets.spins.size()))];
  const int from = a.placement.residue_of[s];
  if (random_uniform(a.rng) < a.params.leave_out_share) {
    if (from >= 0) a.move.changes.emplace_back(from, -1);
    return;
  }
  const int to = a.sets.residues[draw(a.rng, static_cast<int>(a.sets.residues.size()))];
  if (to == from) return;
  a.move.changes.emplace_back(to, s);
  if (from >= 0) a.move.changes.emplace_back(from, a.placement.spin_at[to]);
}

void random_block_move(Annealer& a) {
  const int m = static_cast<int>(a.sets.residues.size());
  const int length = std::min(random_length(a), m);
  const int from = draw(a.rng, m - length + 1), to = draw(a.rng, m - length + 1);
  block_move(a, from, to, length);
}

// Picks a placed spin system and one of its link candidates, and brings the candidate (with
// the block that follows it, or precedes it for a predecessor) next to it.
// How badly residue r is joined to the residue before it: the cost of its spin system beyond
// its own shifts (the link or the unlinked i-1 term); a large value for an empty residue.
double join_cost(const Annealer& a, int r) {
  if (r < 0 || r >= a.tables.residue_count) return -1e300;
  const int s = a.placement.spin_at[r];
  if (s < 0) return 1e300;
  return a.cost_at[r] - a.tables.own[static_cast<std::size_t>(s) * a.tables.residue_count + r];
}

// A placed spin system, drawn so that those with a poor join on the chosen side come more
// often: the worse of params.tournament random picks.
int pick_spin(Annealer& a, bool forward) {
  const Placement& p = a.placement;
  int best = -1;
  double worst = 0.0;
  for (int i = 0; i < a.params.tournament; ++i) {
    const int s = draw(a.rng, a.tables.spin_count);
    const int r = p.residue_of[s];
    if (r < 0) continue;
    const double join = forward ? join_cost(a, r + 1) : join_cost(a, r);
    if (best < 0 || join > worst) best = s, worst = join;
  }
  return best;
}

void guided_move(Annealer& a) {
  const Placement& p = a.placement;
  const bool forward = random_uniform(a.rng) < 0.5;
  const int s = pick_spin(a, forward);
  const int K = a.candidates.per_spin;
  if (s < 0 || K == 0) return;
  const int r = p.residue_of[s];
  const int beside = forward ? r + 1 : r - 1;
  if (beside < 0 || beside >= a.tables.residue_count) return;
  if (!a.tables.linked_to_previous[forward ? beside : r]) return;
  const int to_end = a.sets.position_of[beside];
  if (to_end < 0) return;
  const std::vector<int>& list = forward ? a.candidates.successors : a.candidates.predecessors;
  const int t = list[static_cast<std::size_t>(s) * K + draw(a.rng, K)];
  if (t < 0 || a.sets.fixed[t]) return;
  if (p.residue_of[t] < 0) {
    a.move.changes.emplace_back(beside, t);
    return;
  }
  const int from_end = a.sets.position_of[p.residue_of[t]];
  const int m = static_cast<int>(a.sets.residues.size());
  int length = block_length(a, from_end, forward);
  if (forward) {
    length = std::min(length, m - std::max(from_end, to_end));
    block_move(a, from_end, to_end, length);
  } else {
    length = std::min(length, std::min(from_end, to_end) + 1);
    block_move(a, from_end - length + 1, to_end - length + 1, length);
  }
}

// The energy change of the pending changes, which stay applied (commit or undo next).
double try_changes(Annealer& a) {
  collect(a);
  const double before = energy_before(a);
  apply(a);
  return energy_after(a) - before;
}

}  // namespace

double anneal(const CostTables& tables, const MovableSets& sets, const LinkCandidates& candidates,
              const SearchParams& params, RandomStream& rng, Placement& placement,
              Progress* progress) {
  Annealer a{tables, sets, candidates, params, rng, placement, Move{}, {}};
  for (int r = 0; r < tables.residue_count; ++r)
    a.cost_at.push_back(residue_cost(tables, placement, r));
  a.move.residue_mark.assign(tables.residue_count, 0u);
  a.move.spin_mark.assign(tables.spin_count, 0u);
  const long long steps = static_cast<long long>(params.steps_per_spin) * sets.spins.size();
  if (sets.spins.empty() || sets.residues.empty() || steps == 0)
    return placement_energy(tables, placement);
  const double cooling =
      std::pow(params.end_temperature / params.start_temperature, 1.0 / static_cast<double>(steps));
  double temperature = params.start_temperature;
  // Progress is looked at every 4096 steps: often enough for a smooth line, rare enough to cost
  // nothing.
  constexpr long long progress_period = 4096;
  for (long long step = 0; step < steps; ++step, temperature *= cooling) {
    if (step % progress_period == 0) show_progress(progress, static_cast<double>(step) / steps);
    a.move.changes.clear();
    const double kind = random_uniform(rng);
    if (kind < params.guided_share)
      guided_move(a);
    else if (random_uniform(rng) < params.block_share)
      random_block_move(a);
    else
      single_move(a);
    if (a.move.changes.empty()) continue;
    const double delta = try_changes(a);
    if (delta > 0.0 && random_uniform(rng) >= std::exp(-delta / temperature))
      undo(a);
    else
      commit(a);
  }
  return placement_energy(tables, placement);
}
