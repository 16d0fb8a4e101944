/*
 * Groups the residues that can hold a spin system by their type, the type before them and whether
 * a proline follows, and builds one set of columns per group with the means moved by those
 * neighbours. residue_contexts must run first: it returns the columns, the per-class columns and
 * the type of each context, and context_of maps each residue to its context number.
 * own_context_cost then scores a spin system against one context number.
 */
#include "model/residue_context.h"

#include <map>
#include <tuple>

#include "model/neighbour_corrections.h"
#include "model/spin_terms.h"

namespace {

// What moves a residue's means: its type, the type before it (-1: none or not standard) and
// whether a proline follows.
using ContextKey = std::tuple<int, int, bool>;

ContextKey context_key(const ProteinSequence& sequence, int r) {
  const std::vector<SequenceResidue>& residues = sequence.residues;
  // Static, so the lookup runs once for the whole program.
  static const int proline = aa3_index("PRO");
  // A chain's first residue has no residue before it, and -1 makes after_type_shift add nothing.
  const bool first = r == 0 || residues[r].chain_start;
  const int before = first ? -1 : residues[r - 1].type;
  const bool last = r + 1 == static_cast<int>(residues.size()) || residues[r + 1].chain_start;
  // The !last test comes first so residues[r + 1] is read only when it exists and lies in the same
  // chain.
  return {residues[r].type, before, !last && residues[r + 1].type == proline};
}

// The columns of key's type in types, with the means moved by its neighbours.
TypeColumns context_columns(const ScoringModel& model,
                            const std::array<TypeColumns, aa_count>& types, const ContextKey& key) {
  const auto [type, before, before_proline] = key;
  // A copy, so the shared type columns stay unmoved for other contexts.
  TypeColumns columns = types[type];
  if (!model.params.neighbour_corrections) return columns;
  for (std::size_t a = 0; a < model.atoms.size(); ++a) {
    // after_type_shift gives 0 for every atom but N and H, so only those two means move here.
    columns.mean[a] += after_type_shift(model.atoms[a], before);
    if (before_proline) columns.mean[a] += before_proline_shift(model.atoms[a]);
  }
  return columns;
}

}  // namespace

ResidueContexts residue_contexts(const ScoringModel& model, const ProteinSequence& sequence) {
  ResidueContexts contexts;
  std::map<ContextKey, int> known;
  const int R = static_cast<int>(sequence.residues.size());
  contexts.context_of.assign(R, -1);
  for (int r = 0; r < R; ++r) {
    if (!can_hold_spin_system(sequence.residues[r])) continue;
    const ContextKey key = context_key(sequence, r);
    // When the key is already present, emplace keeps its old number and added is false. For
    // example, two alanines that both follow a serine and have no proline after them share one
    // context.
    auto [it, added] = known.emplace(key, static_cast<int>(contexts.columns.size()));
    if (added) {
      contexts.columns.push_back(context_columns(model, model.types, key));
      // Pushed only for a new context, so structure_columns[x] stays parallel to columns[x] and
      // type[x].
      if (model.structure) {
        std::array<TypeColumns, structure_count>& by_structure =
            contexts.structure_columns.emplace_back();
        for (int k = 0; k < structure_count; ++k)
          by_structure[k] = context_columns(model, model.structure_types[k], key);
      }
      contexts.type.push_back(std::get<0>(key));
    }
    contexts.context_of[r] = it->second;
  }
  return contexts;
}

double own_context_cost(const ScoringModel& model, int s, const ResidueContexts& contexts, int x) {
  // Without the mixture a single cost is returned. With it, each class's cost is computed and
  // mixed_cost combines them under the type's class weights.
  if (!mixes_structure(model, model.spins[s].own, contexts.type[x]))
    return own_cost(model, s, contexts.columns[x]);
  double costs[structure_count];
  for (int k = 0; k < structure_count; ++k)
    costs[k] = own_cost(model, s, contexts.structure_columns[x][k]);
  return mixed_cost(model, contexts.type[x], costs);
}
