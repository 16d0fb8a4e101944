// Referencing offsets by maximum likelihood: a data set referenced differently (or wrongly) has
// all its 13C, or all its 15N, shifts off by one constant. A program writes the likelihood of
// its input as a product over groups (spin systems) of a sum of terms (one per residue type and
// statistics set), each the product of a fixed factor and a carbon and a nitrogen factor that
// depend on the offset of their nucleus; this file finds the pair of offsets that maximises it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

// Fewest shifts of a nucleus in the input for an offset to be estimated; with fewer, that
// nucleus's offset is 0 (and a warning says so).
inline constexpr int reref_min_shifts = 10;

// The texts of -reref, the same in every program that estimates offsets: the offsets found,
// and a nucleus with too few shifts to estimate its offset from.
inline constexpr char reref_line[] =
    "# referencing offsets: C %+.2f ppm, N %+.2f ppm, from %d spin systems\n";
inline constexpr char msg_reref_few_shifts[] =
    "Warning: -reref: only %d %s shifts in the input (fewer than %d): the %s offset is taken "
    "as 0.\n";
inline constexpr char msg_reref_at_edge[] =
    "Warning: -reref: the %s offset found, %+.2f ppm, lies at the edge of the offsets searched "
    "(%g to %+g ppm): the true offset may lie beyond; check the referencing of the input.\n";

// Offsets searched, ppm: a grid of reref_grid_step over -reref_range..+reref_range, refined
// around the best grid point to reref_tolerance. Referencing errors of deposited data are
// a few ppm at most (TMS against DSS is about 2 ppm in 13C).
inline constexpr double reref_range = 5.0;
inline constexpr double reref_grid_step = 0.25;
inline constexpr double reref_tolerance = 0.002;

// Density (per ppm) given to each shift of a group that no term explains: the group's
// likelihood never falls below that of such shifts, so one misfit (a shift of another spin
// system, a typing error) cannot pull the offsets its way.
inline constexpr double reref_outlier_density = 1e-6;

// The estimate.
struct ReferencingOffsets {
  double carbon = 0.0;      // offset of the 13C shifts, ppm (to be subtracted)
  double nitrogen = 0.0;    // offset of the 15N shifts, ppm
  int spin_systems = 0;     // spin systems with a carbon or nitrogen shift (those estimated from)
  int carbon_shifts = 0;    // 13C shifts in the input
  int nitrogen_shifts = 0;  // 15N shifts in the input
  bool carbon_at_edge = false;    // the carbon offset was found at the end of the grid searched
  bool nitrogen_at_edge = false;  // the same for nitrogen
};

// The likelihood's shape: the terms of group i are first[i] .. first[i + 1] - 1.
struct OffsetTerms {
  std::vector<double> log_fixed;    // per term: log of its factor that no offset changes
  std::vector<std::size_t> first;   // group starts, one more than there are groups
  std::vector<double> log_outlier;  // per group: log of its floor likelihood
};

// Which factor a search step asks for.
enum class OffsetNucleus { carbon, nitrogen };

// The log-likelihood of the input given the log carbon and nitrogen factors of every term.
double offsets_log_likelihood(const OffsetTerms& terms, const double* carbon,
                              const double* nitrogen);

// The offset on the grid of index i, ppm.
inline double grid_offset(int i) { return -reref_range + i * reref_grid_step; }

// Largest log-likelihood over the offsets of one nucleus in [low, high] by golden-section
// search (evaluate gives it at one offset); returns the offset.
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

// Sets offsets.carbon (when fit_carbon) and offsets.nitrogen (when fit_nitrogen) to the
// maximum-likelihood pair; a nucleus not fitted stays at 0. factor_logs(nucleus, offset, logs)
// fills logs with the log of that nucleus's factor of every term at offset. Each offset is
// first searched on the grid with the other held (carbon, nitrogen, carbon again: they
// interact only through the term that explains a group), of equal likelihoods the one nearest
// 0, then refined around its grid point by golden_section, again in turn, twice. An offset
// whose grid point is the first or last of the grid is marked as found at the edge.
template <class FactorLogs>
void search_offsets(const OffsetTerms& terms, bool fit_carbon, bool fit_nitrogen,
                    FactorLogs factor_logs, ReferencingOffsets& offsets) {
  const int grid = static_cast<int>(std::lround(2 * reref_range / reref_grid_step)) + 1;
  const int zero = grid / 2;
  std::vector<std::vector<double>> carbon(static_cast<std::size_t>(grid));
  std::vector<std::vector<double>> nitrogen(static_cast<std::size_t>(grid));
  for (int i = 0; i < grid; ++i) {
    if (fit_carbon || i == zero)
      factor_logs(OffsetNucleus::carbon, grid_offset(i), carbon[static_cast<std::size_t>(i)]);
    if (fit_nitrogen || i == zero)
      factor_logs(OffsetNucleus::nitrogen, grid_offset(i), nitrogen[static_cast<std::size_t>(i)]);
  }
  int best_c = zero, best_n = zero;
  double best = offsets_log_likelihood(terms, carbon[static_cast<std::size_t>(zero)].data(),
                                       nitrogen[static_cast<std::size_t>(zero)].data());
  const auto scan = [&](bool of_carbon) {
    int best_i = of_carbon ? best_c : best_n;
    for (int i = 0; i < grid; ++i) {
      const double ll = offsets_log_likelihood(
          terms, carbon[static_cast<std::size_t>(of_carbon ? i : best_c)].data(),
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
  if (best > -std::numeric_limits<double>::infinity()) {
    std::vector<double> c_logs = carbon[static_cast<std::size_t>(best_c)];
    std::vector<double> n_logs = nitrogen[static_cast<std::size_t>(best_n)];
    std::vector<double> trial;
    const double low_c = dc - reref_grid_step, high_c = dc + reref_grid_step;
    const double low_n = dn - reref_grid_step, high_n = dn + reref_grid_step;
    for (int round = 0; round < 2; ++round) {
      if (fit_carbon) {
        dc = golden_section(low_c, high_c, [&](double offset) {
          factor_logs(OffsetNucleus::carbon, offset, trial);
          return offsets_log_likelihood(terms, trial.data(), n_logs.data());
        });
        factor_logs(OffsetNucleus::carbon, dc, c_logs);
      }
      if (fit_nitrogen) {
        dn = golden_section(low_n, high_n, [&](double offset) {
          factor_logs(OffsetNucleus::nitrogen, offset, trial);
          return offsets_log_likelihood(terms, c_logs.data(), trial.data());
        });
        factor_logs(OffsetNucleus::nitrogen, dn, n_logs);
      }
    }
  }
  offsets.carbon = fit_carbon ? dc : 0.0;
  offsets.nitrogen = fit_nitrogen ? dn : 0.0;
  offsets.carbon_at_edge = fit_carbon && (best_c == 0 || best_c == grid - 1);
  offsets.nitrogen_at_edge = fit_nitrogen && (best_n == 0 || best_n == grid - 1);
}

// Says offsets: a warning on standard error for each nucleus with too few shifts or whose
// offset was found at the edge of the range searched (it may lie beyond), then the reref_line on
// line_stream (a program's report, or standard error where its output has no place for it). Offsets
// are rounded before printing, so -0.001 ppm reads +0.00.
void write_offsets(const ReferencingOffsets& offsets, FILE* line_stream);

// The reref_line of offsets, rounded as write_offsets prints it.
std::string offsets_line(const ReferencingOffsets& offsets);
