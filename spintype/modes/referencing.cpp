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

// One (spin system, class, statistics set) term of a spin system's likelihood.
struct OffsetTerm {
  int spin;           // spin system, index in data.vdata
  ResidueStats view;  // the class's statistics in the set, as the spin system sees
                      // them (unmeasured.h)
};

// The terms of every spin system that has a carbon or nitrogen shift, grouped by spin system;
// a term's fixed factor is prior times set weight times the proton factor.
struct OffsetModel {
  std::vector<OffsetTerm> terms;
  OffsetTerms sums;                           // the likelihood's shape, term by term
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
    const OffsetTerm term{s, class_as_seen(spin, stats, unobserved, miss)};
    const double log_fixed = std::log(prior[static_cast<std::size_t>(c)] * w) +
                             type_log(data, term, type_H, 0.0, scratch);
    if (log_fixed > minus_infinity) {
      model.terms.push_back(term);
      model.sums.log_fixed.push_back(log_fixed);
    }
  }
}

OffsetModel build_model(const ClassifierData& data, StructureStats* structure,
                        UnobservedType unobserved, const std::vector<double>& prior,
                        FactorScratch& scratch) {
  OffsetModel model;
  model.sums.first.push_back(0);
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
    model.sums.first.push_back(model.terms.size());
    model.sums.log_outlier.push_back(spin.tot_num * std::log(reref_outlier_density));
  }
  return model;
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

  search_offsets(
      model.sums, fit_carbon, fit_nitrogen,
      [&](OffsetNucleus nucleus, double offset, std::vector<double>& logs) {
        factor_logs(data, model, nucleus == OffsetNucleus::carbon ? type_C : type_N, offset,
                    scratch, logs);
      },
      offsets);
  return offsets;
}

void subtract_offsets(ClassifierData& data, const ReferencingOffsets& offsets) {
  for (int s = 0; s < data.spin_count; ++s) {
    SpinSystem& spin = data.vdata[static_cast<std::size_t>(s)];
    for (int i = 0; i < spin.C_num; ++i) spin.C_val[i] -= offsets.carbon;
    for (int i = 0; i < spin.N_num; ++i) spin.N_val[i] -= offsets.nitrogen;
  }
}
