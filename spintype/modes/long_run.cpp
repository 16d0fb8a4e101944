#include "modes/long_run.h"

#include <cstdio>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "messages.h"

namespace {

// Prices per unit of work, ns, fitted to Release runs on the real-data workload
// (bench/spintype/README.md): an enumerated independent term is a product of a few tabulated
// factors (25 ns with the loops around it); a dynamic-programming step one multiply-add; a full
// dependent term continues the form's row sums and takes one exponential (49 ns on average at
// 8 to 10 shifts, the decompositions shared by the spin systems of a group); a selected
// dependent term has its own sub-matrix, decomposed once for all the terms of a group that
// share it (about 0.3 us at 12 to 16 shifts; a spin system alone pays more).
constexpr double enumerated_term_ns = 25.0;
constexpr double dp_step_ns = 1.0;
constexpr double full_dep_term_ns = 26.0;
constexpr double full_dep_ns_per_d2 = 0.68;
constexpr double select_dep_term_ns = 29.0;
constexpr double select_dep_ns_per_d3 = 0.175;

// A cheap upper bound of pair_cost, without the candidate selection of the selected modes:
// the plausible assignments are among all assignments, and where the full independent sum
// takes the dynamic programming over all shifts, the selected one either enumerates at most
// the budget or runs the same programming over fewer shifts.
SumCost pair_cost_bound(const SpinSystem& s, const ResidueStats& r, Mode mode) {
  if (mode == Mode::full_indep || mode == Mode::full_dep) return pair_cost(s, r, mode);
  if (engine_skipped(s, r)) return SumCost{};
  if (mode == Mode::select_dep) return SumCost{r.cov_missing ? 0.0 : full_perm_terms(s, r), 0.0};
  SumCost bound = full_perm_cost(s, r, false);
  if (bound.dp_steps > 0) bound.terms += enumeration_term_budget;
  return bound;
}

// Fills estimate from pair_cost (exact) or pair_cost_bound.
void price_pairs(const ClassifierData& data, Mode mode, bool exact, ModeEstimate& estimate) {
  estimate = ModeEstimate{};
  estimate.pair_seconds.assign(static_cast<std::size_t>(data.spin_count) * data.class_count, 0.0);
  for (int s = 0; s < data.spin_count; ++s) {
    const SpinSystem& spin = data.vdata[s];
    for (int c = 0; c < data.class_count; ++c) {
      const ResidueStats& r = data.sdata[c];
      const SumCost cost = exact ? pair_cost(spin, r, mode) : pair_cost_bound(spin, r, mode);
      const double seconds = cost_seconds(cost, mode, spin.tot_num);
      estimate.terms += cost.terms + cost.dp_steps;
      estimate.total.terms += cost.terms;
      estimate.total.dp_steps += cost.dp_steps;
      estimate.seconds += seconds;
      estimate.pair_seconds[static_cast<std::size_t>(s) * data.class_count + c] = seconds;
    }
  }
}

void write_line(const Progress& progress, double percent) {
  std::fprintf(stderr, progress_line, progress.option, percent, progress.estimate->terms);
  std::fflush(stderr);
}

}  // namespace

const char* mode_option(Mode mode) {
  switch (mode) {
    case Mode::full_indep:
      return "-cfpi";
    case Mode::full_dep:
      return "-cfpd";
    case Mode::select_indep:
      return "-cspi";
    case Mode::select_dep:
      return "-cspd";
  }
  return "";
}

SumCost pair_cost(const SpinSystem& s, const ResidueStats& r, Mode mode) {
  if (engine_skipped(s, r)) return SumCost{};
  switch (mode) {
    case Mode::full_indep:
      return full_perm_cost(s, r, false);
    case Mode::full_dep:
      return r.cov_missing ? SumCost{} : full_perm_cost(s, r, true);
    case Mode::select_indep:
      return select_perm_cost(s, r, false);
    case Mode::select_dep:
      return r.cov_missing ? SumCost{} : select_perm_cost(s, r, true);
  }
  return SumCost{};
}

double cost_seconds(const SumCost& cost, Mode mode, int d) {
  double term_ns = enumerated_term_ns;
  if (mode == Mode::full_dep) term_ns = full_dep_term_ns + full_dep_ns_per_d2 * d * d;
  if (mode == Mode::select_dep) term_ns = select_dep_term_ns + select_dep_ns_per_d3 * d * d * d;
  return (cost.terms * term_ns + cost.dp_steps * dp_step_ns) * 1e-9;
}

void estimate_mode(const ClassifierData& data, Mode mode, ModeEstimate& estimate) {
  // Counting the plausible assignments takes a candidate selection per pair, a good part of
  // what -cspi itself costs; most runs are settled by the bound alone.
  price_pairs(data, mode, false, estimate);
  if (estimate.terms > long_run_terms) price_pairs(data, mode, true, estimate);
}

void estimate_mode_exact(const ClassifierData& data, Mode mode, ModeEstimate& estimate) {
  price_pairs(data, mode, true, estimate);
}

void format_duration(double seconds, char* text, int size) {
  struct Unit {
    const char* name;
    double seconds;
  };
  static const Unit units[] = {
      {"years", 365.25 * 86400}, {"days", 86400}, {"hours", 3600}, {"minutes", 60}};
  for (const Unit& unit : units) {
    if (seconds >= 2 * unit.seconds) {
      std::snprintf(text, static_cast<std::size_t>(size), duration_format, seconds / unit.seconds,
                    unit.name);
      return;
    }
  }
  std::snprintf(text, static_cast<std::size_t>(size), duration_format, seconds, "seconds");
}

bool announce_long_run(const ModeEstimate& estimate, Mode mode) {
  if (!(estimate.terms > long_run_terms)) return false;
  char duration[64];
  format_duration(estimate.seconds, duration, sizeof duration);
  std::fprintf(stderr, msg_long_run, mode_option(mode), estimate.terms, duration);
  return true;
}

void progress_start(Progress& progress, const ModeEstimate& estimate, Mode mode) {
  progress.estimate = &estimate;
  progress.option = mode_option(mode);
  progress.done = 0.0;
  progress.pass_offset = 0;
  progress.shown = std::chrono::steady_clock::now();
  write_line(progress, 0.0);
}

void progress_pair_done(Progress* progress, int s, int c, int class_count) {
  if (progress == nullptr) return;
  progress->done +=
      progress->estimate
          ->pair_seconds[progress->pass_offset + static_cast<std::size_t>(s) * class_count + c];
  const auto now = std::chrono::steady_clock::now();
  if (now - progress->shown < std::chrono::seconds(1)) return;
  progress->shown = now;
  const double total = progress->estimate->seconds;
  write_line(*progress, total > 0 ? 100.0 * progress->done / total : 100.0);
}

void progress_finish(Progress& progress) {
  write_line(progress, 100.0);
  std::fputs(progress_end, stderr);
}
