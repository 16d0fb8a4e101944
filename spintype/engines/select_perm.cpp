#include "engines/select_perm.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "terms/assignment_sum.h"
#include "terms/candidate_enum.h"
#include "terms/likelihood_terms.h"
#include "terms/select_records.h"

namespace {

// The factors of one type over its candidate lists, for assignment_sum: the rows are the open
// shifts, an atom claimed by a single-candidate shift always holds it (its factor is that of
// holding it), and an unclaimed atom is free or holds one open shift it is a candidate of.
// When counting, every factor is 1, so the sum is the number of plausible assignments.
void select_weights(AssignmentWeights& w, const AssignmentEnum& e, const TypeBlock& b,
                    const ResidueStats& r, bool counting) {
  reset_weights(w, open_shifts(e, b), b.n_atoms);
  TypeDensities dens;
  if (!counting) tabulate_densities(dens, r, b);
  auto held_factor = [&](int i, int j) {
    return dens.held[static_cast<std::size_t>(i) * b.n_atoms + j];
  };
  if (!counting)
    for (int j = 0; j < b.n_atoms; ++j) w.free_factor[j] = r.miss[b.offset + j];
  int row = 0;
  for (int i = 0; i < b.n_obs; ++i) {
    if (e.max_val[i] == 1) {
      const int j = e.val[i][0];
      if (!counting) w.free_factor[j] = held_factor(i, j);
      continue;
    }
    for (int p = 0; p < e.max_val[i]; ++p) {
      const int j = e.val[i][p];
      w.held[static_cast<std::size_t>(row) * b.n_atoms + j] = counting ? 1.0 : held_factor(i, j);
    }
    ++row;
  }
}

bool dp_possible(const TypeRecords& records, const TypeBlock b[type_count]) {
  for (int t = 0; t < type_count; ++t)
    if (open_shifts(records.e[t], b[t]) > max_dp_shifts) return false;
  return true;
}

// How a pair's plausible assignments are added up.
enum class SelectSum { enumeration, programming, none };

// By the budget: the enumeration up to it, the programming above it, and nothing at all when a
// count finds no plausible assignment (the enumeration would search at length to find none;
// both ways the sum is 0). The product of the candidate counts bounds the number of
// assignments and is free; only above the budget are they counted.
SelectSum sum_by_budget(const TypeRecords& records, const TypeBlock b[type_count],
                        const ResidueStats& r) {
  if (candidate_product(records, b) <= enumeration_term_budget) return SelectSum::enumeration;
  const double terms = admissible_terms(records, b, r);
  if (terms == 0.0) return SelectSum::none;
  return terms <= enumeration_term_budget ? SelectSum::enumeration : SelectSum::programming;
}

double select_perm_indep_dp(const TypeRecords& records, const TypeBlock b[type_count],
                            const ResidueStats& r) {
  AssignmentWeights w;
  double product = 1.0;
  for (int t = 0; t < type_count; ++t) {
    select_weights(w, records.e[t], b[t], r, false);
    product *= assignment_sum(w);
  }
  return product;
}

}  // namespace

double admissible_terms(const TypeRecords& records, const TypeBlock b[type_count],
                        const ResidueStats& r) {
  AssignmentWeights w;
  double terms = 1.0;
  for (int t = 0; t < type_count; ++t) {
    const AssignmentEnum& e = records.e[t];
    if (open_shifts(e, b[t]) > max_dp_shifts) {
      for (int i = 0; i < b[t].n_obs; ++i) terms *= e.max_val[i];
      continue;
    }
    select_weights(w, e, b[t], r, true);
    terms *= assignment_sum(w);
  }
  return terms;
}

SumCost select_perm_cost(const SpinSystem& s, const ResidueStats& r, bool dependent) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeRecords records;
  SumCost cost;
  if (prepare_records(records, b, r)) {
    const double terms = admissible_terms(records, b, r);
    if (dependent || terms <= enumeration_term_budget || !dp_possible(records, b)) {
      cost.terms = terms;
    } else {
      for (int t = 0; t < type_count; ++t)
        cost.dp_steps += assignment_sum_steps(open_shifts(records.e[t], b[t]), b[t].n_atoms);
    }
  }
  release_records(records);
  return cost;
}

double select_perm_terms(const SpinSystem& s, const ResidueStats& r) {
  return select_perm_cost(s, r, true).terms;  // the dependent engine enumerates them all
}

double select_perm_indep_proba(const SpinSystem& s, const ResidueStats& r, SumMethod method) {
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  TypeRecords records;
  double sum = 0.0;
  AssignmentEnum* e = records.e;
  SelectSum how = SelectSum::none;
  if (prepare_records(records, b, r)) {
    if (!dp_possible(records, b) || method == SumMethod::enumeration) {
      how = SelectSum::enumeration;
    } else if (method == SumMethod::dynamic_programming) {
      how = SelectSum::programming;
    } else {
      how = sum_by_budget(records, b, r);
    }
  }
  if (how == SelectSum::programming) {
    sum = select_perm_indep_dp(records, b, r);
  } else if (how == SelectSum::enumeration && every_type_assignable(records, b)) {
    TypeDensities dens[type_count];
    for (int t = 0; t < type_count; ++t) tabulate_densities(dens[t], r, b[t]);
    do {  // H stands on its first assignment
      const double f_h = held_atoms_factor(dens[type_H], r, b[type_H], e[type_H].tag);
      select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
      do {
        const double f_c = held_atoms_factor(dens[type_C], r, b[type_C], e[type_C].tag);
        select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
        do {
          const double f_n = held_atoms_factor(dens[type_N], r, b[type_N], e[type_N].tag);
          sum += f_h * f_c * f_n;
        } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
      } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
    } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
  }
  release_records(records);
  return sum;
}
