/*
 * Compiles the shift statistics and spin systems into per-atom arrays for the scoring. Atoms are
 * numbered in order of first appearance over the types, and every type's columns, each atom's
 * typical density, the optional structure classes and each spin system's own and i-1 rows are
 * indexed by those numbers. build_scoring_model calls the steps in the order they depend on each
 * other: numbering first, then the plain types before the typical density that reads them, and the
 * spin rows before the loss that counts gaps in them.
 */
#include "model/scoring_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A normal density's typical value at its own draws is exp(-entropy) = 1/(sigma*sqrt(2*pi*e)).
constexpr double sqrt_two_pi_e = 4.1327313541224930;

// Linear search over the numbered atoms. -1 means the atom is outside the numbering, and callers
// skip it.
int atom_number(const ScoringModel& model, const std::string& atom) {
  for (std::size_t i = 0; i < model.atoms.size(); ++i)
    if (model.atoms[i] == atom) return static_cast<int>(i);
  return -1;
}

void number_atoms(const ShiftStatistics& statistics, const EnergyParams& params,
                  ScoringModel& model) {
  for (const ResidueTypeStatistics& type : statistics.types)
    for (const AtomStatistics& a : type.atoms)
      if (atom_number(model, a.atom) < 0) {
        model.atoms.push_back(a.atom);
        model.kind.push_back(a.kind);
        // Any kind other than H or N gets the carbon noise. atoms, kind and noise stay parallel
        // because all three are pushed together.
        model.noise.push_back(a.kind == 'H'   ? params.noise_h
                              : a.kind == 'N' ? params.noise_n
                                              : params.noise_c);
      }
}

// Fills types from statistics, over the atoms model numbered (an atom it did not number is
// passed over).
void compile_types(const ShiftStatistics& statistics, const ScoringModel& model,
                   std::array<TypeColumns, aa_count>& types) {
  const std::size_t n = model.atoms.size();
  for (int t = 0; t < aa_count; ++t) {
    TypeColumns& columns = types[t];
    columns.mean.assign(n, 0.0);
    columns.deviation.assign(n, 0.0);
    columns.missing.assign(n, 1.0);
    // Defaults: an atom the type does not list stays foreign, with missing 1 and a zero mean and
    // deviation.
    columns.listed.assign(n, atom_foreign);
    for (const AtomStatistics& a : statistics.types[t].atoms) {
      const int i = atom_number(model, a.atom);
      if (i < 0) continue;
      columns.listed[i] = atom_unscored;
      // Listed but unusable atoms stay unscored: no row, a deviation that is not positive (NaN
      // fails the test too), or a mean that is not finite.
      if (!a.has_row || !(a.deviation > 0.0) || !std::isfinite(a.mean)) continue;
      columns.mean[i] = a.mean;
      columns.deviation[i] = a.deviation;
      columns.missing[i] = std::clamp(a.missing, 0.0, 1.0);
      columns.listed[i] = atom_scored;
    }
  }
}

// Each atom's typical density, from the deviations of the types that list it.
void compile_typical_density(ScoringModel& model) {
  const std::size_t n = model.atoms.size();
  model.typical_density.assign(n, 1.0);
  // Uses only the plain types, never the structure classes. An atom that no type scores keeps
  // density 1.0.
  for (std::size_t i = 0; i < n; ++i) {
    double deviation_sum = 0.0;
    int deviation_count = 0;
    for (const TypeColumns& columns : model.types)
      if (columns.listed[i] == atom_scored) {
        deviation_sum += columns.deviation[i];
        ++deviation_count;
      }
    if (deviation_count > 0)
      model.typical_density[i] = deviation_count / (deviation_sum * sqrt_two_pi_e);
  }
}

// The structure classes' columns and each type's share of residues in each class.
void compile_structure(const StructureStatistics& structure, ScoringModel& model) {
  model.structure = true;
  for (int k = 0; k < structure_count; ++k)
    compile_types(structure[k], model, model.structure_types[k]);
  for (int t = 0; t < aa_count; ++t) {
    double total = 0.0;
    // Class weights are each class's share of the type's residues. For example, 30, 10 and 60
    // residues give 0.3, 0.1 and 0.6. A type with no residues in any class gets 0 everywhere.
    for (const ShiftStatistics& set : structure) total += set.types[t].residues;
    for (int k = 0; k < structure_count; ++k)
      model.structure_weight[k][t] = total > 0.0 ? structure[k].types[t].residues / total : 0.0;
  }
}

void compile_spins(const std::vector<SpinSystemShifts>& spins, ScoringModel& model) {
  const std::size_t n = model.atoms.size();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  model.own_measured.assign(n, 0);
  model.previous_measured.assign(n, 0);
  for (const SpinSystemShifts& spin : spins) {
    // NaN marks an atom this spin system did not measure. Shifts of atoms outside the numbering
    // are dropped, and a repeated atom keeps its last value.
    ShiftRows rows{std::vector<double>(n, nan), std::vector<double>(n, nan)};
    for (const AtomShift& shift : spin.own) {
      const int i = atom_number(model, shift.atom);
      if (i >= 0) rows.own[i] = shift.value, model.own_measured[i] = 1;
    }
    for (const AtomShift& shift : spin.previous) {
      const int i = atom_number(model, shift.atom);
      if (i < 0) continue;
      rows.previous[i] = shift.value;
      // Set only when at least one copy maps to a numbered atom.
      rows.has_previous = true;
      model.previous_measured[i] = 1;
    }
    model.spins.push_back(std::move(rows));
  }
}

// The share of shifts lost in the data: for the best-covered measured atom (every residue type
// has CA, H and N), the share of spin systems without it.
double estimate_loss(const ScoringModel& model) {
  double best = 1.0;
  const std::size_t n = model.atoms.size();
  for (int side = 0; side < 2; ++side)
    for (std::size_t i = 0; i < n; ++i) {
      const auto& measured = side == 0 ? model.own_measured : model.previous_measured;
      if (!measured[i]) continue;
      std::size_t absent = 0;
      for (const ShiftRows& rows : model.spins)
        if (std::isnan(side == 0 ? rows.own[i] : rows.previous[i])) ++absent;
      best = std::min(best, static_cast<double>(absent) / model.spins.size());
    }
  // Floored at min_loss, so complete data never makes the estimated loss zero.
  return std::max(best, model.params.min_loss);
}

}  // namespace

ScoringModel build_scoring_model(const ShiftStatistics& statistics,
                                 const std::vector<SpinSystemShifts>& spins,
                                 const EnergyParams& params, const StructureStatistics* structure) {
  ScoringModel model;
  model.params = params;
  number_atoms(statistics, params, model);
  compile_types(statistics, model, model.types);
  compile_typical_density(model);
  if (structure != nullptr) compile_structure(*structure, model);
  compile_spins(spins, model);
  // estimate_loss divides by the spin system count, so an empty input takes min_loss directly.
  model.loss = spins.empty() ? params.min_loss : estimate_loss(model);
  return model;
}
