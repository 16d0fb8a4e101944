#include "model/cost_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/residue_context.h"
#include "model/spin_terms.h"

namespace {

// Marks a preceding residue that is not a standard amino acid: its copies are no evidence.
constexpr int unknown_predecessor = -2;

// Type of the residue before r for the i-1 terms: its type, no_predecessor at a chain's start,
// unknown_predecessor after a residue that is not a standard amino acid.
int predecessor_type(const ProteinSequence& sequence, int r) {
  if (r == 0 || sequence.residues[r].chain_start) return no_predecessor;
  const int type = sequence.residues[r - 1].type;
  return type < 0 ? unknown_predecessor : type;
}

// Numbers the patterns of own shifts among the atoms that have i-1 copies, and fills the cost
// of every spin system's copies that a spin system of each pattern leaves unmatched, against
// every type before.
void fill_copy_only(const ScoringModel& model, CostTables& tables) {
  const int S = tables.spin_count;
  std::vector<std::size_t> linked;
  for (std::size_t a = 0; a < model.atoms.size(); ++a)
    if (model.previous_measured[a]) linked.push_back(a);
  std::vector<std::vector<char>> patterns;
  tables.own_class.assign(S, 0);
  for (int p = 0; p < S; ++p) {
    std::vector<char> pattern;
    for (std::size_t a : linked) pattern.push_back(!std::isnan(model.spins[p].own[a]));
    auto found = std::find(patterns.begin(), patterns.end(), pattern);
    tables.own_class[p] = static_cast<int>(found - patterns.begin());
    if (found == patterns.end()) patterns.push_back(pattern);
  }
  const int C = tables.class_count = std::max<int>(1, patterns.size());
  tables.copy_only.assign(static_cast<std::size_t>(S) * (aa_count + 1) * C, 0.0);
  for (int s = 0; s < S; ++s)
    for (int t = 0; t <= aa_count; ++t)
      for (int c = 0; c < static_cast<int>(patterns.size()); ++c) {
        double cost = 0.0;
        for (std::size_t i = 0; i < linked.size(); ++i)
          if (!patterns[c][i] && !std::isnan(model.spins[s].previous[linked[i]]))
            cost += copy_type_cost(model, s, linked[i], t == aa_count ? -1 : t);
        tables.copy_only[(static_cast<std::size_t>(s) * (aa_count + 1) + t) * C + c] = cost;
      }
}

// -log of a spin system's shifts as peaks that belong to no residue: each shift, own or copy,
// drawn with its atom's typical density.
double background_cost(const ScoringModel& model, int s) {
  double cost = 0.0;
  const ShiftRows& rows = model.spins[s];
  for (std::size_t a = 0; a < model.atoms.size(); ++a) {
    if (!std::isnan(rows.own[a])) cost -= std::log(model.typical_density[a]);
    if (!std::isnan(rows.previous[a])) cost -= std::log(model.typical_density[a]);
  }
  return cost;
}

}  // namespace

double linked_cost(const CostTables& tables, int s, int p, int r) {
  const std::size_t row = static_cast<std::size_t>(s) * (aa_count + 1) + tables.type_before[r];
  return tables.link[static_cast<std::size_t>(s) * tables.spin_count + p] +
         tables.copy_only[row * tables.class_count + tables.own_class[p]];
}

CostTables build_cost_tables(const ScoringModel& model, const std::vector<SpinSystemShifts>& spins,
                             const ProteinSequence& sequence) {
  CostTables tables;
  const int S = static_cast<int>(spins.size());
  const int R = static_cast<int>(sequence.residues.size());
  tables.spin_count = S;
  tables.residue_count = R;
  tables.holds.resize(R);
  tables.linked_to_previous.resize(R);
  tables.type_before.assign(R, aa_count);
  for (int r = 0; r < R; ++r) {
    tables.holds[r] = can_hold_spin_system(sequence.residues[r]);
    const int before = predecessor_type(sequence, r);
    tables.linked_to_previous[r] = before != no_predecessor;
    if (before >= 0) tables.type_before[r] = before;
  }
  const ResidueContexts contexts = residue_contexts(model, sequence);
  const int X = static_cast<int>(contexts.columns.size());
  tables.own.assign(static_cast<std::size_t>(S) * R, wrong_known_type_cost);
  tables.previous.assign(static_cast<std::size_t>(S) * R, 0.0);
  tables.unassigned.assign(S, 0.0);
  std::vector<double> own(X);
  for (int s = 0; s < S; ++s) {
    std::array<double, aa_count> previous{};
    for (int t = 0; t < aa_count; ++t) previous[t] = previous_type_cost(model, s, t);
    for (int x = 0; x < X; ++x) {
      own[x] = own_context_cost(model, s, contexts, x);
      const int known = spins[s].known_type;
      if (known >= 0 && known != contexts.type[x]) own[x] += wrong_known_type_cost;
    }
    const double start = previous_type_cost(model, s, no_predecessor);
    double best = wrong_known_type_cost * 2;
    for (int r = 0; r < R; ++r) {
      const std::size_t k = static_cast<std::size_t>(s) * R + r;
      const int before = predecessor_type(sequence, r);
      tables.previous[k] = before == no_predecessor ? start : before < 0 ? 0.0 : previous[before];
      if (!tables.holds[r]) continue;
      tables.own[k] = own[contexts.context_of[r]];
      best = std::min(best, tables.own[k] + tables.previous[k]);
    }
    tables.unassigned[s] =
        std::min(best, background_cost(model, s)) + model.params.unassigned_margin;
  }
  tables.link.assign(static_cast<std::size_t>(S) * S, 0.0);
  for (int s = 0; s < S; ++s)
    for (int p = 0; p < S; ++p)
      tables.link[static_cast<std::size_t>(s) * S + p] = p == s ? 1e6 : link_cost(model, s, p);
  fill_copy_only(model, tables);
  return tables;
}
