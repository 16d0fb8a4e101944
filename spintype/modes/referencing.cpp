#include "modes/referencing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

#include "engines/full_perm.h"
#include "modes/mode.h"
#include "sequence/sequence_prior.h"
#include "terms/assignment_sum.h"
#include "terms/likelihood_terms.h"

namespace {

constexpr double minus_infinity = -std::numeric_limits<double>::infinity();
constexpr double negligible_log = -69.0;  // log(1e-30)

// One (spin system, class, statistics set) term of a spin system's likelihood.
struct OffsetTerm {
  int spin;                    // spin system, index in data.vdata
  ResidueStats view;           // the class's statistics in the set, as the spin system sees
                               // them (unmeasured.h)
  double log_fixed;            // log of prior times set weight times the proton factor
};

// The terms of every spin system that has a carbon or nitrogen shift, grouped by spin system.
struct OffsetModel {
  std::vector<OffsetTerm> terms;
  std::vector<std::size_t> first;     // terms of spin system i: first[i] .. first[i + 1] - 1
  std::vector<double> log_outlier;    // per spin system: log of its floor likelihood
  std::deque<std::vector<double>> seen_miss;  // what the views' missing fractions point into
};

// Working storage of the type factors.
struct FactorScratch {
  AssignmentWeights weights;
  std::vector<double> shifted;
};

// log of type t's factor of term's likelihood, t's shifts moved by -offset.
double type_log(const ClassifierData& data, const OffsetTerm& term, int t, double offset,
                FactorScratch& scratch) {
  const SpinSystem& spin = data.vdata[static_cast<std::size_t>(term.spin)];
  TypeBlock blocks[type_count];
  type_blocks(spin, term.view, blocks);
  TypeBlock block = blocks[t];
  scratch.shifted.assign(block.x, block.x + block.n_obs);
  for (double& x : scratch.shifted) x -= offset;
  block.x = scratch.shifted.data();
  return std::log(full_perm_type_sum(term.view, block, scratch.weights));
}

// Writes into logs the log of type t's factor of every term at offset.
void factor_logs(const ClassifierData& data, const OffsetModel& model, int t, double offset,
                 FactorScratch& scratch, std::vector<double>& logs) {
  logs.resize(model.terms.size());
  for (std::size_t j = 0; j < model.terms.size(); ++j)
    logs[j] = type_log(data, model.terms[j], t, offset, scratch);
}

// The log-likelihood of the input given the carbon and nitrogen factors of every term.
double log_likelihood(const OffsetModel& model, const double* carbon, const double* nitrogen) {
  double total = 0.0;
  for (std::size_t i = 0; i + 1 < model.first.size(); ++i) {
    double top = model.log_outlier[i];
    for (std::size_t j = model.first[i]; j < model.first[i + 1]; ++j)
      top = std::max(top, model.terms[j].log_fixed + carbon[j] + nitrogen[j]);
    double sum = std::exp(model.log_outlier[i] - top);
    for (std::size_t j = model.first[i]; j < model.first[i + 1]; ++j) {
      // A term below 1e-30 of the largest changes no digit that matters.
      const double relative = model.terms[j].log_fixed + carbon[j] + nitrogen[j] - top;
      if (relative > negligible_log) sum += std::exp(relative);
    }
    total += top + std::log(sum);
  }
  return total;
}

// Without a sequence, each class weighs the number of its residues behind the statistics (the
// data bank's composition), the prior of the model the statistics describe. With equal weights
// the estimate cost correctly referenced entries 0.004 top-1 (backbone atoms, -ss -cfpi, one
// fold of the shared entries); with the composition, nothing.
std::vector<double> composition_prior(const ClassifierData& data, const StructureStats* structure) {
  std::vector<double> prior(static_cast<std::size_t>(data.class_count), 0.0);
  for (std::size_t c = 0; c < prior.size(); ++c) {
    if (structure == nullptr) {
      prior[c] = data.sdata[c].residues;
    } else {
      for (const ClassStatsSet& set : structure->sets) prior[c] += set.sdata[c].residues;
    }
  }
  return prior;
}

// Whether spin's type blocks all fit the dynamic programming.
bool within_programming(const SpinSystem& spin) {
  return spin.H_num <= max_dp_shifts && spin.C_num <= max_dp_shifts && spin.N_num <= max_dp_shifts;
}

// Adds the terms of spin system s under one set of class statistics weighted by weight.
void add_terms(const ClassifierData& data, OffsetModel& model, int s,
               const std::vector<ResidueStats>& sdata, const std::vector<double>* weight,
               const std::vector<double>& prior, UnobservedType unobserved,
               FactorScratch& scratch) {
  const SpinSystem& spin = data.vdata[static_cast<std::size_t>(s)];
  for (int c = 0; c < data.class_count; ++c) {
    if (spin.res_class >= 0 && spin.res_class != c) continue;
    const ResidueStats& stats = sdata[static_cast<std::size_t>(c)];
    const double w = weight != nullptr ? (*weight)[static_cast<std::size_t>(c)] : 1.0;
    if (w <= 0.0 || engine_skipped(spin, stats)) continue;
    std::vector<double>& miss = model.seen_miss.emplace_back();
    OffsetTerm term{s, class_as_seen(spin, stats, unobserved, miss), 0.0};
    term.log_fixed = std::log(prior[static_cast<std::size_t>(c)] * w) +
                     type_log(data, term, type_H, 0.0, scratch);
    if (term.log_fixed > minus_infinity) model.terms.push_back(term);
  }
}

OffsetModel build_model(const ClassifierData& data, StructureStats* structure,
                        UnobservedType unobserved, const std::vector<double>& prior,
                        FactorScratch& scratch) {
  OffsetModel model;
  model.first.push_back(0);
  for (int s = 0; s < data.spin_count; ++s) {
    const SpinSystem& spin = data.vdata[static_cast<std::size_t>(s)];
    if (spin.C_num + spin.N_num == 0 || !within_programming(spin)) continue;
    if (structure != nullptr && spin.C_num > 0) {  // as the mixture scores it
      for (int k = 0; k < structure_count; ++k)
        add_terms(data, model, s, structure->sets[k].sdata, &structure->weight[k], prior,
                  unobserved, scratch);
    } else {
      add_terms(data, model, s, data.sdata, nullptr, prior, unobserved, scratch);
    }
    model.first.push_back(model.terms.size());
    model.log_outlier.push_back(spin.tot_num * std::log(reref_outlier_density));
  }
  return model;
}

// The offset on the grid of index i, ppm.
double grid_offset(int i) { return -reref_range + i * reref_grid_step; }

// Largest log-likelihood over the offsets of one nucleus in [low, high] by golden-section
// search, the other nucleus's factors fixed; returns the offset.
template <class Evaluate>
double golden_section(double low, double high, Evaluate evaluate) {
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double a = low, b = high;
  double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
  double f1 = evaluate(x1), f2 = evaluate(x2);
  while (b - a > reref_tolerance) {
    if (f1 >= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - ratio * (b - a);
      f1 = evaluate(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + ratio * (b - a);
      f2 = evaluate(x2);
    }
  }
  return (a + b) / 2.0;
}

}  // namespace

ReferencingOffsets estimate_offsets(ClassifierData& data, StructureStats* structure,
                                    UnobservedType unobserved,
                                    const std::optional<std::string>& sequence) {
  ReferencingOffsets offsets;
  for (int s = 0; s < data.spin_count; ++s) {
    const SpinSystem& spin = data.vdata[static_cast<std::size_t>(s)];
    offsets.carbon_shifts += spin.C_num;
    offsets.nitrogen_shifts += spin.N_num;
    if (spin.C_num + spin.N_num > 0) ++offsets.spin_systems;
  }
  const bool fit_carbon = offsets.carbon_shifts >= reref_min_shifts;
  const bool fit_nitrogen = offsets.nitrogen_shifts >= reref_min_shifts;
  if (!fit_carbon && !fit_nitrogen) return offsets;

  const std::vector<double> prior =
      sequence ? class_prior(data, *sequence) : composition_prior(data, structure);
  FactorScratch scratch;
  const OffsetModel model = build_model(data, structure, unobserved, prior, scratch);

  // Each offset is first searched on the grid with the other held (carbon, nitrogen, carbon
  // again: they interact only through the class that explains a spin system), then refined
  // around its grid point, again in turn, twice. A nucleus that is not fitted stays at 0.
  const int grid = static_cast<int>(std::lround(2 * reref_range / reref_grid_step)) + 1;
  const int zero = grid / 2;
  std::vector<std::vector<double>> carbon(static_cast<std::size_t>(grid));
  std::vector<std::vector<double>> nitrogen(static_cast<std::size_t>(grid));
  for (int i = 0; i < grid; ++i) {
    if (fit_carbon || i == zero)
      factor_logs(data, model, type_C, grid_offset(i), scratch, carbon[static_cast<std::size_t>(i)]);
    if (fit_nitrogen || i == zero)
      factor_logs(data, model, type_N, grid_offset(i), scratch, nitrogen[static_cast<std::size_t>(i)]);
  }
  int best_c = zero, best_n = zero;
  double best = log_likelihood(model, carbon[static_cast<std::size_t>(zero)].data(),
                               nitrogen[static_cast<std::size_t>(zero)].data());
  // The grid index of the best offset of one nucleus, the other held; of equal likelihoods
  // the one nearest 0.
  auto scan = [&](bool of_carbon) {
    int best_i = of_carbon ? best_c : best_n;
    for (int i = 0; i < grid; ++i) {
      const double ll =
          log_likelihood(model, carbon[static_cast<std::size_t>(of_carbon ? i : best_c)].data(),
                         nitrogen[static_cast<std::size_t>(of_carbon ? best_n : i)].data());
      if (ll > best || (ll == best && std::abs(i - zero) < std::abs(best_i - zero))) {
        best = ll;
        best_i = i;
      }
    }
    return best_i;
  };
  if (fit_carbon) best_c = scan(true);
  if (fit_nitrogen) best_n = scan(false);
  if (fit_carbon && fit_nitrogen) best_c = scan(true);
  double dc = grid_offset(best_c), dn = grid_offset(best_n);
  if (best > minus_infinity) {
    std::vector<double> c_logs = carbon[static_cast<std::size_t>(best_c)];
    std::vector<double> n_logs = nitrogen[static_cast<std::size_t>(best_n)];
    std::vector<double> trial;
    const double low_c = dc - reref_grid_step, high_c = dc + reref_grid_step;
    const double low_n = dn - reref_grid_step, high_n = dn + reref_grid_step;
    for (int round = 0; round < 2; ++round) {
      if (fit_carbon) {
        dc = golden_section(low_c, high_c, [&](double offset) {
          factor_logs(data, model, type_C, offset, scratch, trial);
          return log_likelihood(model, trial.data(), n_logs.data());
        });
        factor_logs(data, model, type_C, dc, scratch, c_logs);
      }
      if (fit_nitrogen) {
        dn = golden_section(low_n, high_n, [&](double offset) {
          factor_logs(data, model, type_N, offset, scratch, trial);
          return log_likelihood(model, c_logs.data(), trial.data());
        });
        factor_logs(data, model, type_N, dn, scratch, n_logs);
      }
    }
  }
  offsets.carbon = fit_carbon ? dc : 0.0;
  offsets.nitrogen = fit_nitrogen ? dn : 0.0;
  return offsets;
}

void subtract_offsets(ClassifierData& data, const ReferencingOffsets& offsets) {
  for (int s = 0; s < data.spin_count; ++s) {
    SpinSystem& spin = data.vdata[static_cast<std::size_t>(s)];
    for (int i = 0; i < spin.C_num; ++i) spin.C_val[i] -= offsets.carbon;
    for (int i = 0; i < spin.N_num; ++i) spin.N_val[i] -= offsets.nitrogen;
  }
}
