/*
 * Fills every spin system's probability for every class with one of four likelihood engines and
 * prints the results of each requested mode in turn. A class with fewer atoms of some type than
 * the spin system has shifts of that type gets 0 without calling an engine. The modes run in a
 * fixed order, and each overwrites proba, so every print must follow its own calculation.
 */
#include "classify.h"

#include <cstdio>

#include "full_perm.h"
#include "messages.h"
#include "report.h"
#include "select_perm.h"

namespace {

// Engines enumerate assignments of a type's shifts to distinct atoms of that type, so they are
// only called when every type has enough atoms.
bool skipped(const SpinSystem& s, const ResidueStats& r) {
  // For example, 3 H shifts against a class with 2 H atoms gives 0.
  return s.H_num > r.H_num || s.C_num > r.C_num || s.N_num > r.N_num;
}

double engine_result(const SpinSystem& s, const ResidueStats& r, Mode mode) {
  switch (mode) {
    case Mode::full_indep: return full_perm_indep_proba(s, r);
    case Mode::full_dep: return full_perm_dep_proba(s, r);
    case Mode::select_indep: return select_perm_indep_proba(s, r);
    case Mode::select_dep: return select_perm_dep_proba(s, r);
  }
  // Reached only for a Mode value outside the four cases.
  return 0.0;
}

}  // namespace

void fill_probas(ClassifierData& data, Mode mode) {
  for (int s = 0; s < data.spin_count; ++s) {
    SpinSystem& spin = data.vdata[s];
    for (int c = 0; c < data.class_count; ++c) {
      const ResidueStats& stats = data.sdata[c];
      spin.proba[c] = skipped(spin, stats) ? 0.0 : engine_result(spin, stats, mode);
    }
  }
}

void calculate_full_perm_indep_probas(ClassifierData& data) { fill_probas(data, Mode::full_indep); }
void calculate_full_perm_dep_probas(ClassifierData& data) { fill_probas(data, Mode::full_dep); }
void calculate_select_perm_indep_probas(ClassifierData& data) { fill_probas(data, Mode::select_indep); }
void calculate_select_perm_dep_probas(ClassifierData& data) { fill_probas(data, Mode::select_dep); }

void run_requested_modes(const ClassifierParams& params, ClassifierData& data) {
  // Headers appear only above verbosity 2, but the probabilities are printed either way.
  const bool verbose = params.verbosity > 2;
  if (params.cfpi == 1) {
    calculate_full_perm_indep_probas(data);
    if (verbose) std::fputs(header_cfpi, stdout);
    print_probas(data);
  }
  if (params.cfpd == 1) {
    calculate_full_perm_dep_probas(data);
    if (verbose) std::fputs(header_cfpd, stdout);
    print_probas(data);
  }
  if (params.cspi == 1) {
    calculate_select_perm_indep_probas(data);
    if (verbose) std::fputs(header_cspi, stdout);
    print_probas(data);
  }
  if (params.cspd == 1) {
    calculate_select_perm_dep_probas(data);
    if (verbose) std::fputs(header_cspd, stdout);
    print_probas(data);
  }
}
