/*
 * Computes the energy terms in nats from a built ScoringModel. shift_cost underlies all of them:
 * the -log of a normal density, optionally widened by two broad components. rows_against_type
 * prices a row of shifts against one type's columns. previous_type_cost uses it for the i-1
 * copies, or mixes the structure classes through mixed_cost. link_cost and link_evidence compare
 * one spin's copies with another spin's own shifts. Rows are indexed by atom number with NaN for
 * absent shifts, so every loop walks all atoms and filters by NaN, nucleus, standing and the
 * measured flags.
 */
#include "model/spin_terms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// log(sqrt(2 pi)), added back so shift_cost gives the -log of a fully normalised density.
constexpr double log_sqrt_two_pi = 0.91893853320467274178;

// -log of a normal density with a broad tail component (tail_weight of it tail_scale wider).
double shift_cost(double x, double mean, double deviation, const EnergyParams& params) {
  const double z = (x - mean) / deviation;
  const double narrow = std::exp(-0.5 * z * z) / deviation;
  double density = narrow;
  const auto broad = [&](double weight, double scale) {
    const double wide = deviation * scale;
    const double zw = (x - mean) / wide;
    // Adding weight times (wide - narrow) moves that weight from the narrow component to the wide
    // one. With both tails the density is (1 - tail - gross) narrow + tail wide1 + gross wide2.
    return weight * (std::exp(-0.5 * zw * zw) / wide - narrow);
  };
  if (params.tail_weight > 0.0) density += broad(params.tail_weight, params.tail_scale);
  if (params.gross_weight > 0.0) density += broad(params.gross_weight, params.gross_scale);
  // When the density underflows, for example at z = 40 where exp(-800) is 0, the plain Gaussian
  // cost 800 + log(deviation) + 0.919 is returned instead of log(0).
  if (density < 1e-300) return 0.5 * z * z + std::log(deviation) + log_sqrt_two_pi;
  // With deviation 2 at the mean and no tails, the density is 0.5, so the cost is 0.693 + 0.919 =
  // 1.612.
  return -std::log(density) + log_sqrt_two_pi;
}

// The cost of a shift of atom a against a type that does not score it: the foreign price when
// the type lacks the atom, else that of a shift of no known type (its typical density).
double unscored_shift_cost(const ScoringModel& model, const TypeColumns& type, std::size_t a) {
  if (type.listed[a] == atom_foreign) return model.params.foreign_atom_cost;
  // An unscored atom costs what a shift from the atom's background does: with u = 0.1 per ppm that
  // is 2.303.
  return -std::log(model.typical_density[a]);
}

}  // namespace

double rows_against_type(const ScoringModel& model, const std::vector<double>& row,
                         const std::vector<char>& measured, const TypeColumns& type, char kind,
                         double offset) {
  const EnergyParams& params = model.params;
  double cost = 0.0;
  for (std::size_t a = 0; a < row.size(); ++a) {
    // With any_kind ('\0'), every atom passes this filter.
    if (kind != any_kind && model.kind[a] != kind) continue;
    const bool present = !std::isnan(row[a]);
    // For a foreign or unscored atom only a present shift costs anything, and the measured flags
    // are not consulted.
    if (type.listed[a] != atom_scored) {
      if (present) cost += unscored_shift_cost(model, type, a);
      continue;
    }
    // An atom that no spin system shows says nothing here, whether present or absent.
    if (!measured[a]) continue;
    const double bank = params.bank_missing_share * type.missing[a];
    // The chance of a gap is the bank's share, or otherwise a loss. With type.missing 0 it is just
    // the loss, for example 0.005: an observed shift then adds -log(0.995) and an absent one adds
    // 5.298.
    const double missing = bank + (1.0 - bank) * model.loss;
    if (present) {
      // Statistical deviation and noise add in quadrature: 2 and 0.2 ppm give sqrt(4.04), about
      // 2.01.
      const double spread =
          std::sqrt(type.deviation[a] * type.deviation[a] + model.noise[a] * model.noise[a]);
      cost += shift_cost(row[a] - offset, type.mean[a], spread, params) - std::log1p(-missing);
    } else {
      cost -= std::log(missing);
    }
  }
  return cost;
}

// Scores one copy alone. Unlike rows_against_type, no missing chance enters and the measured flags
// are not read.
double copy_type_cost(const ScoringModel& model, int s, std::size_t a, int t) {
  const double x = model.spins[s].previous[a];
  if (t < 0) return -std::log(model.typical_density[a]);
  const TypeColumns& type = model.types[t];
  if (type.listed[a] != atom_scored) return unscored_shift_cost(model, type, a);
  const double spread =
      std::sqrt(type.deviation[a] * type.deviation[a] + model.noise[a] * model.noise[a]);
  return shift_cost(x, type.mean[a], spread, model.params);
}

double own_type_cost(const ScoringModel& model, int s, int t) {
  return own_cost(model, s, model.types[t]);
}

double own_cost(const ScoringModel& model, int s, const TypeColumns& columns) {
  return rows_against_type(model, model.spins[s].own, model.own_measured, columns);
}

bool has_carbon(const ScoringModel& model, const std::vector<double>& row) {
  for (std::size_t a = 0; a < row.size(); ++a)
    if (model.kind[a] == 'C' && !std::isnan(row[a])) return true;
  return false;
}

bool mixes_structure(const ScoringModel& model, const std::vector<double>& row, int t) {
  // Structure classes are mixed only with -ss, a carbon shift in the row and a positive total
  // share for t. Otherwise the caller uses the plain columns.
  if (!model.structure || !has_carbon(model, row)) return false;
  double total = 0.0;
  for (int k = 0; k < structure_count; ++k) total += model.structure_weight[k][t];
  return total > 0.0;
}

double mixed_cost(const ScoringModel& model, int t, const double (&costs)[structure_count]) {
  double least = std::numeric_limits<double>::infinity();
  // Classes with no residues of t are left out, whatever their cost.
  for (int k = 0; k < structure_count; ++k)
    if (model.structure_weight[k][t] > 0.0) least = std::min(least, costs[k]);
  // No class with a finite cost (a shift so far off that its square overflows): the mixture's
  // cost is infinite too, where exp(least - costs[k]) would give NaN and poison the search.
  if (std::isinf(least)) return least;
  double sum = 0.0;
  for (int k = 0; k < structure_count; ++k)
    if (model.structure_weight[k][t] > 0.0)
      sum += model.structure_weight[k][t] * std::exp(least - costs[k]);
  // Subtracting least keeps the largest term at exp(0) = 1. For example, costs 1000 and 1001 at
  // weights 0.5 each give a sum of 0.684 and a result of 1000.380, where exp(-1000) itself would
  // underflow.
  return least - std::log(sum);
}

double previous_type_cost(const ScoringModel& model, int s, int t) {
  const std::vector<double>& row = model.spins[s].previous;
  // Without any copy, the i-1 side is no evidence at all.
  if (!model.spins[s].has_previous) return 0.0;
  if (t != no_predecessor && mixes_structure(model, row, t)) {
    double costs[structure_count];
    for (int k = 0; k < structure_count; ++k)
      costs[k] =
          rows_against_type(model, row, model.previous_measured, model.structure_types[k][t]);
    return mixed_cost(model, t, costs);
  }
  if (t != no_predecessor)
    return rows_against_type(model, row, model.previous_measured, model.types[t]);
  double cost = 0.0;
  // With no predecessor, each present copy is a wrong peak at -log(outlier_weight u), for example
  // -log(0.05 u). Absent copies and the measured flags are ignored.
  for (std::size_t a = 0; a < row.size(); ++a)
    if (!std::isnan(row[a]))
      cost -= std::log(model.params.outlier_weight * model.typical_density[a]);
  return cost;
}

namespace {

// Density of the difference of two noisy copies of one shift, 1/ppm.
double copy_match_density(const ScoringModel& model, std::size_t a, double copy, double own) {
  // Each copy carries the atom's noise, so their difference spreads by sqrt(2) times it: 0.2 ppm
  // gives 0.283.
  const double width = std::sqrt(2.0) * model.noise[a];
  const double z = (copy - own) / width;
  return std::exp(-0.5 * z * z) / width * 0.39894228040143267794;
}

}  // namespace

// The match density is taken relative to the typical density, so a good match is negative. A match
// 5 u with e = 0.05 gives -log(4.8) = -1.569. This term has no has_previous or measured checks.
double link_evidence(const ScoringModel& model, int s, int p) {
  const std::vector<double>& copy = model.spins[s].previous;
  const std::vector<double>& own = model.spins[p].own;
  const double e = model.params.outlier_weight;
  double evidence = 0.0;
  for (std::size_t a = 0; a < copy.size(); ++a)
    if (!std::isnan(copy[a]) && !std::isnan(own[a]))
      evidence -= std::log(
          (1.0 - e) * copy_match_density(model, a, copy[a], own[a]) / model.typical_density[a] + e);
  return evidence;
}

double link_cost(const ScoringModel& model, int s, int p) {
  const std::vector<double>& copy = model.spins[s].previous;
  const std::vector<double>& own = model.spins[p].own;
  if (!model.spins[s].has_previous) return 0.0;
  const double e = model.params.outlier_weight;
  double cost = 0.0;
  for (std::size_t a = 0; a < copy.size(); ++a) {
    // Atoms with no copy in any spin system are left out.
    if (!model.previous_measured[a]) continue;
    const bool has_copy = !std::isnan(copy[a]), has_own = !std::isnan(own[a]);
    if (has_copy && has_own) {
      const double match = copy_match_density(model, a, copy[a], own[a]);
      // A copy far from the own shift has match near 0 and costs about -log(e u), whatever the
      // distance.
      cost -= std::log((1.0 - e) * match + e * model.typical_density[a]);
    } else if (has_own && !has_copy) {
      // An own shift whose copy is absent counts as a lost peak: a loss of 0.005 costs 5.298. A
      // copy without an own shift adds nothing here.
      cost -= std::log(model.loss);
    }
  }
  return cost;
}
