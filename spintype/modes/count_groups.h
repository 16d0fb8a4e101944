// Spin systems grouped by their H, C and N shift counts. The dependent modes work class by
// class over these groups: spin systems of one class with equal counts meet the same
// covariance sub-matrices, which are then decomposed once for the whole group. Every
// likelihood is computed on its own, so the order of the pairs changes no result.
#pragma once

#include <vector>

#include "classifier_data.h"

// The spin systems' indices, grouped by (H, C, N) counts, in stream order within a group.
std::vector<int> shift_count_order(const ClassifierData& data);

// Whether x and y have the same H, C and N counts (belong to one group).
bool same_counts(const SpinSystem& x, const SpinSystem& y);
