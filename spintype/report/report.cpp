/*
 * Writes one report line per spin system: a spin system of unknown residue type gets the shares of
 * its classes in decreasing order, leaving out any below 1/100, and a known type gets its class
 * number and the ranking of every class. Both orders come from dQsort_dec, which sorts an index
 * array by the values it points to, so ties come out in the order its partitioning leaves them.
 */
#include "report/report.h"

#include <cstdio>

#include "guarded.h"
#include "messages.h"
#include "residue_codes.h"

namespace {

// Exchanges array[i] and array[j]: the sorts' only exchange, kept to this file so it never
// meets std::swap or another program's swap.
void swap(int* array, int i, int j) {
  int t = array[i];
  array[i] = array[j];
  array[j] = t;
}

}  // namespace

void dQsort_dec(const double* values, int* index, int left, int right) {
  while (left < right) {
    // The middle entry becomes the pivot at left. For values {0.1, 0.5, 0.1, 0.3} and index 0..3,
    // class 1 is the pivot and nothing beats 0.5. The right part 1..3 then yields 1, 3, 2, 0.
    swap(index, left, (left + right) / 2);
    int last = left;
    for (int i = left + 1; i <= right; ++i)
      if (values[index[i]] > values[index[left]]) swap(index, ++last, i);
    swap(index, left, last);
    dQsort_dec(values, index, left, last - 1);
    left = last + 1;
  }
}

void dQsort_inc(const double* values, int* index, int left, int right) {
  while (left < right) {
    swap(index, left, (left + right) / 2);
    int last = left;
    for (int i = left + 1; i <= right; ++i)
      if (values[index[i]] < values[index[left]]) swap(index, ++last, i);
    swap(index, left, last);
    dQsort_inc(values, index, left, last - 1);
    left = last + 1;
  }
}

double share_divisor(const SpinSystem& s, int class_count) {
  double sum = 0.0;
  for (int c = 0; c < class_count; ++c) sum += s.proba[c];
  return sum == 0.0 ? 1.0 : sum;
}

void print_probas(const ClassifierData& data) {
  const int n = data.class_count;
  // Both buffers are allocated once and refilled for each spin system; with no spin system they
  // are released unused.
  int* index = GUARDED_ALLOC(int, n, "index");
  double* tmp_val = GUARDED_ALLOC(double, n, "tmp_val");
  for (int s = 0; s < data.spin_count; ++s) {
    const SpinSystem& spin = data.vdata[s];
    for (int c = 0; c < n; ++c) {
      index[c] = c;
      tmp_val[c] = spin.proba[c];
    }
    dQsort_dec(tmp_val, index, 0, n - 1);
    if (spin.res_class == -1) {
      const double divisor = share_divisor(spin, n);
      std::printf(report_unknown_number, s + 1);
      for (int k = 0; k < n; ++k) {
        const double p = spin.proba[index[k]] / divisor;
        // Not-a-number shares fail the comparison and are left out with the small ones.
        if (p >= 0.01) std::printf(report_unknown_share, class_letter(data, index[k]), p);
      }
    } else {
      std::printf(report_known_class, spin.res_class + 1);
      std::fputs(report_known_ranking, stdout);
      for (int k = 0; k < n; ++k) std::printf(report_known_rank, index[k] + 1);
    }
    std::fputs("\n", stdout);
  }
  GUARDED_RELEASE(index, "index");
  GUARDED_RELEASE(tmp_val, "tmp_val");
}
