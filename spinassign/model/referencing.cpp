#include "model/referencing.h"

#include <array>
#include <cmath>

#include "model/scoring_model.h"
#include "model/spin_terms.h"

namespace {

// One term of a group's likelihood: a row of shifts (spin system spin's own shifts, or its
// copies) against one set of a residue type's columns.
struct OffsetTerm {
  int spin;                    // spin system, index in model.spins
  bool own;                    // its own shifts, else its i-1 copies
  const TypeColumns* columns;  // the type's columns (the plain ones, or one structure class's)
};

// The terms of every row with a carbon or nitrogen shift, grouped by row.
struct OffsetModel {
  std::vector<OffsetTerm> terms;
  OffsetTerms sums;
};

const std::vector<double>& row_of(const ScoringModel& model, const OffsetTerm& term) {
  return term.own ? model.spins[term.spin].own : model.spins[term.spin].previous;
}

// The cost of term's row over the atoms of nucleus kind, their shifts moved by -offset.
double term_cost(const ScoringModel& model, const OffsetTerm& term, char kind, double offset) {
  return rows_against_type(model, row_of(model, term),
                           term.own ? model.own_measured : model.previous_measured, *term.columns,
                           kind, offset);
}

// Adds the terms of one row under type t weighed by weight: one for the plain columns, or one
// per structure class the type has residues in when the row is scored under the mixture.
void add_type_terms(const ScoringModel& model, OffsetModel& offsets, int s, bool own, int t,
                    double weight) {
  std::array<const TypeColumns*, structure_count> by_class{};
  std::array<double, structure_count> class_weight{};
  int parts = 1;
  const std::vector<double>& row = own ? model.spins[s].own : model.spins[s].previous;
  if (mixes_structure(model, row, t)) {
    parts = structure_count;
    for (int k = 0; k < structure_count; ++k) {
      by_class[k] = &model.structure_types[k][t];
      class_weight[k] = model.structure_weight[k][t];
    }
  } else {
    by_class[0] = &model.types[t];
    class_weight[0] = 1.0;
  }
  for (int k = 0; k < parts; ++k) {
    if (class_weight[k] <= 0.0) continue;
    const OffsetTerm term{s, own, by_class[k]};
    // The factor no offset changes: the whole cost but the carbon and nitrogen parts.
    const double fixed = term_cost(model, term, any_kind, 0.0) - term_cost(model, term, 'C', 0.0) -
                         term_cost(model, term, 'N', 0.0);
    offsets.terms.push_back(term);
    offsets.sums.log_fixed.push_back(std::log(weight * class_weight[k]) - fixed);
  }
}

// Closes the group of a row of count shifts.
void close_group(OffsetModel& offsets, int count) {
  offsets.sums.first.push_back(offsets.terms.size());
  offsets.sums.log_outlier.push_back(count * std::log(reref_outlier_density));
}

// Shifts of nucleus kind in row.
int count_kind(const ScoringModel& model, const std::vector<double>& row, char kind) {
  int count = 0;
  for (std::size_t a = 0; a < row.size(); ++a)
    count += model.kind[a] == kind && !std::isnan(row[a]);
  return count;
}

// The composition of the sequence: each type's share of the residues that can hold a spin
// system (own), and of the residues before them (previous).
struct TypeCounts {
  std::array<double, aa_count> own{};
  std::array<double, aa_count> previous{};
};

TypeCounts type_counts(const ProteinSequence& sequence) {
  TypeCounts counts;
  const std::vector<SequenceResidue>& residues = sequence.residues;
  for (std::size_t r = 0; r < residues.size(); ++r) {
    if (!can_hold_spin_system(residues[r])) continue;
    counts.own[residues[r].type] += 1.0;
    if (r > 0 && !residues[r].chain_start && residues[r - 1].type >= 0)
      counts.previous[residues[r - 1].type] += 1.0;
  }
  // Shares, so that a spin system of unknown type weighs as much as one of known type (1).
  for (std::array<double, aa_count>* weights : {&counts.own, &counts.previous}) {
    double total = 0.0;
    for (double w : *weights) total += w;
    if (total > 0.0)
      for (double& w : *weights) w /= total;
  }
  return counts;
}

OffsetModel build_model(const ScoringModel& model, const std::vector<SpinSystemShifts>& spins,
                        const ProteinSequence& sequence) {
  const TypeCounts counts = type_counts(sequence);
  OffsetModel offsets;
  offsets.sums.first.push_back(0);
  for (std::size_t s = 0; s < spins.size(); ++s) {
    const int fixed = spins[s].fixed_residue;
    for (bool own : {true, false}) {
      const std::vector<double>& row = own ? model.spins[s].own : model.spins[s].previous;
      if (count_kind(model, row, 'C') + count_kind(model, row, 'N') == 0) continue;
      // A fixed spin system's types are its residue's (and the one before it).
      int only = own ? spins[s].known_type : -1;
      if (fixed >= 0) {
        const int before = fixed - 1;
        only = own ? sequence.residues[fixed].type
               : before >= 0 && !sequence.residues[fixed].chain_start
                   ? sequence.residues[before].type
                   : -1;
        if (only < 0) continue;
      }
      const std::array<double, aa_count>& weight = own ? counts.own : counts.previous;
      for (int t = 0; t < aa_count; ++t)
        if ((only < 0 || t == only) && (weight[t] > 0.0 || t == only))
          add_type_terms(model, offsets, static_cast<int>(s), own, t, t == only ? 1.0 : weight[t]);
      int shifts = 0;
      for (double x : row) shifts += !std::isnan(x);
      close_group(offsets, shifts);
    }
  }
  return offsets;
}

}  // namespace

ReferencingOffsets estimate_offsets(const ShiftStatistics& statistics,
                                    const StructureStatistics* structure,
                                    const std::vector<SpinSystemShifts>& spins,
                                    const ProteinSequence& sequence, const EnergyParams& energy) {
  std::vector<SpinSystemShifts> taking_part;
  for (int s : spins_taking_part(spins)) taking_part.push_back(spins[s]);
  ReferencingOffsets offsets;
  if (taking_part.empty()) return offsets;
  const ScoringModel model = build_scoring_model(statistics, taking_part, energy, structure);
  for (const ShiftRows& rows : model.spins) {
    const int carbon = count_kind(model, rows.own, 'C') + count_kind(model, rows.previous, 'C');
    const int nitrogen = count_kind(model, rows.own, 'N') + count_kind(model, rows.previous, 'N');
    offsets.carbon_shifts += carbon;
    offsets.nitrogen_shifts += nitrogen;
    if (carbon + nitrogen > 0) ++offsets.spin_systems;
  }
  const bool fit_carbon = offsets.carbon_shifts >= reref_min_shifts;
  const bool fit_nitrogen = offsets.nitrogen_shifts >= reref_min_shifts;
  if (!fit_carbon && !fit_nitrogen) return offsets;
  const OffsetModel terms = build_model(model, taking_part, sequence);
  search_offsets(
      terms.sums, fit_carbon, fit_nitrogen,
      [&](OffsetNucleus nucleus, double offset, std::vector<double>& logs) {
        const char kind = nucleus == OffsetNucleus::carbon ? 'C' : 'N';
        logs.resize(terms.terms.size());
        for (std::size_t j = 0; j < terms.terms.size(); ++j)
          logs[j] = -term_cost(model, terms.terms[j], kind, offset);
      },
      offsets);
  return offsets;
}

void subtract_offsets(std::vector<SpinSystemShifts>& spins, const ShiftStatistics& statistics,
                      const ReferencingOffsets& offsets) {
  for (SpinSystemShifts& spin : spins)
    for (std::vector<AtomShift>* shifts : {&spin.own, &spin.previous})
      for (AtomShift& shift : *shifts) {
        const char kind = atom_kind(statistics, shift.atom);
        if (kind == 'C') shift.value -= offsets.carbon;
        if (kind == 'N') shift.value -= offsets.nitrogen;
      }
}
