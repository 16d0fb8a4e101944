#include "model/scoring_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A normal density's typical value at its own draws is exp(-entropy) = 1/(sigma*sqrt(2*pi*e)).
constexpr double sqrt_two_pi_e = 4.1327313541224930;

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
        model.noise.push_back(a.kind == 'H' ? params.noise_h
                              : a.kind == 'N' ? params.noise_n
                                              : params.noise_c);
      }
}

void compile_types(const ShiftStatistics& statistics, ScoringModel& model) {
  const std::size_t n = model.atoms.size();
  std::vector<double> deviation_sum(n, 0.0);
  std::vector<int> deviation_count(n, 0);
  for (int t = 0; t < aa_count; ++t) {
    TypeColumns& columns = model.types[t];
    columns.mean.assign(n, 0.0);
    columns.deviation.assign(n, 0.0);
    columns.missing.assign(n, 1.0);
    columns.listed.assign(n, 0);
    for (const AtomStatistics& a : statistics.types[t].atoms) {
      const int i = atom_number(model, a.atom);
      if (!(a.deviation > 0.0) || !std::isfinite(a.mean)) continue;
      columns.mean[i] = a.mean;
      columns.deviation[i] = a.deviation;
      columns.missing[i] = std::clamp(a.missing, 0.0, 1.0);
      columns.listed[i] = 1;
      deviation_sum[i] += a.deviation;
      ++deviation_count[i];
    }
  }
  model.typical_density.assign(n, 1.0);
  for (std::size_t i = 0; i < n; ++i)
    if (deviation_count[i] > 0)
      model.typical_density[i] = deviation_count[i] / (deviation_sum[i] * sqrt_two_pi_e);
}

void compile_spins(const std::vector<SpinSystemShifts>& spins, ScoringModel& model) {
  const std::size_t n = model.atoms.size();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  model.own_measured.assign(n, 0);
  model.previous_measured.assign(n, 0);
  for (const SpinSystemShifts& spin : spins) {
    ShiftRows rows{std::vector<double>(n, nan), std::vector<double>(n, nan)};
    for (const AtomShift& shift : spin.own) {
      const int i = atom_number(model, shift.atom);
      if (i >= 0) rows.own[i] = shift.value, model.own_measured[i] = 1;
    }
    for (const AtomShift& shift : spin.previous) {
      const int i = atom_number(model, shift.atom);
      if (i < 0) continue;
      rows.previous[i] = shift.value;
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
  return std::max(best, model.params.min_loss);
}

}  // namespace

ScoringModel build_scoring_model(const ShiftStatistics& statistics,
                                 const std::vector<SpinSystemShifts>& spins,
                                 const EnergyParams& params) {
  ScoringModel model;
  model.params = params;
  number_atoms(statistics, params, model);
  compile_types(statistics, model);
  compile_spins(spins, model);
  model.loss = spins.empty() ? params.min_loss : estimate_loss(model);
  return model;
}
