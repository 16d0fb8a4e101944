#include "offset_search.h"

namespace {

constexpr double negligible_log = -69.0;  // log(1e-30)

}  // namespace

double offsets_log_likelihood(const OffsetTerms& terms, const double* carbon,
                              const double* nitrogen) {
  double total = 0.0;
  for (std::size_t i = 0; i + 1 < terms.first.size(); ++i) {
    double top = terms.log_outlier[i];
    for (std::size_t j = terms.first[i]; j < terms.first[i + 1]; ++j)
      top = std::max(top, terms.log_fixed[j] + carbon[j] + nitrogen[j]);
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
