#include "modes/classify.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "messages.h"
#include "modes/full_dep_mode.h"
#include "modes/long_run.h"
#include "modes/referencing.h"
#include "modes/select_dep_mode.h"
#include "modes/structure_mixture.h"
#include "report/report.h"
#include "sequence/sequence_matching.h"
#include "sequence/sequence_prior.h"

namespace {

// Likelihood of one pair under an independent mode. The dependent modes fill their probas
// through their own passes, which share work between the pairs. REQUIRES: mode is
// Mode::full_indep or Mode::select_indep.
double engine_result(const SpinSystem& s, const ResidueStats& r, Mode mode) {
  return mode == Mode::full_indep ? full_perm_indep_proba(s, r) : select_perm_indep_proba(s, r);
}

// How a type without shifts weighs (unmeasured.h).
UnobservedType unobserved_type(const ClassifierParams& params) {
  return params.unmeasured == 1 ? UnobservedType::unmeasured : UnobservedType::missing;
}

// -reref: estimates the offsets, writes them (and a warning for a nucleus with too few shifts)
// and subtracts them from the spin systems.
void rereference(const ClassifierParams& params, ClassifierData& data, StructureStats* structure) {
  const ReferencingOffsets offsets =
      estimate_offsets(data, structure, unobserved_type(params), data.sequence);
  write_offsets(offsets, stdout);
  subtract_offsets(data, offsets);
}

// Runs one mode (under the three sets of structure, with -ss), announced first when it is long;
// its report follows, and with a sequence the matching block.
void run_mode(ClassifierData& data, Mode mode, const ClassifierParams& params, const char* header,
              StructureStats* structure) {
  ModeEstimate estimate;
  if (structure != nullptr)
    estimate_mixture_mode(data, *structure, mode, estimate);
  else
    estimate_mode(data, mode, estimate);
  Progress progress;
  // The line is rewritten in place with carriage returns, which only a terminal shows as such.
  const bool show_progress = announce_long_run(estimate, mode) && isatty(STDERR_FILENO) == 1;
  if (show_progress) progress_start(progress, estimate, mode);
  const UnobservedType unobserved = unobserved_type(params);
  Progress* shown = show_progress ? &progress : nullptr;
  if (structure != nullptr)
    fill_mixture_probas(data, *structure, mode, shown, unobserved);
  else
    fill_probas(data, mode, shown, unobserved);
  if (show_progress) progress_finish(progress);
  if (data.sequence) apply_sequence_prior(data, *data.sequence);
  if (params.verbosity > 2) std::fputs(header, stdout);
  print_probas(data);
  if (data.sequence) print_sequence_matching(data, *data.sequence);
}

}  // namespace

void fill_probas(ClassifierData& data, Mode mode, Progress* progress, UnobservedType unobserved) {
  if (mode == Mode::select_dep) {
    fill_select_dep_probas(data, progress, unobserved);
    return;
  }
  if (mode == Mode::full_dep) {
    fill_full_dep_probas(data, progress, unobserved);
    return;
  }
  std::vector<double> unmeasured_miss;  // the missing fractions of the class as seen
  for (int s = 0; s < data.spin_count; ++s) {
    SpinSystem& spin = data.vdata[s];
    for (int c = 0; c < data.class_count; ++c) {
      const ResidueStats& stats = data.sdata[c];
      if (engine_skipped(spin, stats)) {
        spin.proba[c] = 0.0;
      } else {
        const ResidueStats view = class_as_seen(spin, stats, unobserved, unmeasured_miss);
        spin.proba[c] = engine_result(spin, view, mode);
      }
      progress_pair_done(progress, s, c, data.class_count);
    }
  }
}

void calculate_full_perm_indep_probas(ClassifierData& data) { fill_probas(data, Mode::full_indep); }
void calculate_full_perm_dep_probas(ClassifierData& data) { fill_probas(data, Mode::full_dep); }
void calculate_select_perm_indep_probas(ClassifierData& data) {
  fill_probas(data, Mode::select_indep);
}
void calculate_select_perm_dep_probas(ClassifierData& data) { fill_probas(data, Mode::select_dep); }

void run_requested_modes(const ClassifierParams& params, ClassifierData& data,
                         StructureStats* structure) {
  const bool any_mode =
      params.cfpi == 1 || params.cfpd == 1 || params.cspi == 1 || params.cspd == 1;
  if (params.reref == 1 && any_mode) rereference(params, data, structure);
  if (params.cfpi == 1) run_mode(data, Mode::full_indep, params, header_cfpi, structure);
  if (params.cfpd == 1) run_mode(data, Mode::full_dep, params, header_cfpd, structure);
  if (params.cspi == 1) run_mode(data, Mode::select_indep, params, header_cspi, structure);
  if (params.cspd == 1) run_mode(data, Mode::select_dep, params, header_cspd, structure);
}
