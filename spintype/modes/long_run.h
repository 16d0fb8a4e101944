// Long runs announce themselves: before a mode starts, the work of every (spin system, class)
// pair is counted and priced. Above long_run_terms, one warning on standard error gives the
// count and a rough time, and while such a run goes on a progress line is kept up to date on
// standard error when that is a terminal. The report on standard output never changes.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "classifier_data.h"
#include "modes/mode.h"
#include "terms/sum_method.h"

// Work above which a mode is announced: about a minute of the cheapest terms, hours of the
// dependent ones.
inline constexpr double long_run_terms = 1e9;

// What a mode will do over all pairs, as counted before it starts.
struct ModeEstimate {
  double terms = 0.0;                // enumerated terms plus dynamic-programming steps
  SumCost total;                     // the same two kinds of work, each added up on its own
  double seconds = 0.0;              // rough run time, s
  std::vector<double> pair_seconds;  // spin_count x class_count rough times, s (skipped pairs 0)
};

// The option that selects mode ("-cfpi", ...).
const char* mode_option(Mode mode);

// The work mode's engine will do for s and r; nothing for a pair the skip rule leaves out.
SumCost pair_cost(const SpinSystem& s, const ResidueStats& r, Mode mode);

// Rough run time in seconds of cost in mode for a spin system of d shifts, from the prices
// measured by the benchmark.
double cost_seconds(const SumCost& cost, Mode mode, int d);

// Counts and prices every pair of data for mode. Exact when the mode is announced; below
// long_run_terms the selected modes may be priced by an upper bound instead.
void estimate_mode(const ClassifierData& data, Mode mode, ModeEstimate& estimate);

// Counts and prices every pair of data for mode exactly, whatever the total (the benchmarks'
// figures).
void estimate_mode_exact(const ClassifierData& data, Mode mode, ModeEstimate& estimate);

// Writes "<number> <unit>" for a duration of seconds (seconds up to years) into text.
void format_duration(double seconds, char* text, int size);

// Writes the long-run warning on standard error when estimate.terms exceeds long_run_terms;
// returns whether it did.
bool announce_long_run(const ModeEstimate& estimate, Mode mode);

// The progress line of one announced mode.
struct Progress {
  const ModeEstimate* estimate = nullptr;       // the prices of the pairs
  const char* option = "";                      // mode option shown in the line
  double done = 0.0;                            // priced seconds of the pairs finished
  std::size_t pass_offset = 0;                  // where the running pass's pairs start in the
                                                // estimate's pair_seconds (0 but for -ss passes)
  std::chrono::steady_clock::time_point shown;  // when the line was last written
};

// Starts the line for mode (written at once, 0%).
void progress_start(Progress& progress, const ModeEstimate& estimate, Mode mode);

// Counts pair (s, c) as finished; rewrites the line at most once a second. Does nothing
// without a progress record (a run that shows no line).
void progress_pair_done(Progress* progress, int s, int c, int class_count);

// Writes the line at 100% and ends it.
void progress_finish(Progress& progress);
