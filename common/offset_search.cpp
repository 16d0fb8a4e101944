/*
 * Evaluates and reports the referencing-offset likelihood. Each group adds the log of its outlier
 * floor plus its terms, summed stably around the group's largest log. write_offsets puts each
 * warning on standard error before the rounded line that offsets_line also returns.
 */
#include "offset_search.h"

#include "format_text.h"

namespace {

constexpr double negligible_log = -69.0;  // log(1e-30)

// An offset as it is printed, to 0.01 ppm; adding 0.0 turns a rounded -0.0 into +0.0.
double shown_offset(double ppm) { return std::round(ppm * 100.0) / 100.0 + 0.0; }

}  // namespace

double offsets_log_likelihood(const OffsetTerms& terms, const double* carbon,
                              const double* nitrogen) {
  double total = 0.0;
  // Written as i + 1 < size so that an empty first gives no groups and a total of 0, rather than
  // wrapping around.
  for (std::size_t i = 0; i + 1 < terms.first.size(); ++i) {
    double top = terms.log_outlier[i];
    for (std::size_t j = terms.first[i]; j < terms.first[i + 1]; ++j)
      top = std::max(top, terms.log_fixed[j] + carbon[j] + nitrogen[j]);
    // Subtracting top keeps exp from underflowing. For example, outlier -10 and term logs -2 and
    // -80 give top -2 and sum exp(-8) + 1, with -78 skipped as below -69. The group then adds -2 +
    // log(1 + e^-8).
    double sum = std::exp(terms.log_outlier[i] - top);
    for (std::size_t j = terms.first[i]; j < terms.first[i + 1]; ++j) {
      // A term below 1e-30 of the largest changes no digit that matters.
      const double relative = terms.log_fixed[j] + carbon[j] + nitrogen[j] - top;
      if (relative > negligible_log) sum += std::exp(relative);
    }
    total += top + std::log(sum);
  }
  return total;
}

void write_offsets(const ReferencingOffsets& offsets, FILE* line_stream) {
  if (offsets.carbon_shifts < reref_min_shifts)
    std::fprintf(stderr, msg_reref_few_shifts, offsets.carbon_shifts, "carbon", reref_min_shifts,
                 "13C");
  if (offsets.nitrogen_shifts < reref_min_shifts)
    std::fprintf(stderr, msg_reref_few_shifts, offsets.nitrogen_shifts, "nitrogen",
                 reref_min_shifts, "15N");
  if (offsets.carbon_at_edge)
    std::fprintf(stderr, msg_reref_at_edge, "13C", shown_offset(offsets.carbon), -reref_range,
                 reref_range);
  if (offsets.nitrogen_at_edge)
    std::fprintf(stderr, msg_reref_at_edge, "15N", shown_offset(offsets.nitrogen), -reref_range,
                 reref_range);
  // The line goes through offsets_line, so the printed report and the returned text round alike.
  std::fputs(offsets_line(offsets).c_str(), line_stream);
}

std::string offsets_line(const ReferencingOffsets& offsets) {
  return format_text(reref_line, shown_offset(offsets.carbon), shown_offset(offsets.nitrogen),
                     offsets.spin_systems);
}
