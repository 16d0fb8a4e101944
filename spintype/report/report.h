// The class report of one mode, one line per spin system: shares of the class sum for an unknown
// residue type, the full class ranking for a known one. The ranking comes from a particular
// quicksort whose order of equal values is part of the report, so it is written out here step
// by step rather than taken from a library.
#pragma once

#include "classifier_data.h"

// Writes the report of the current mode for every spin system on standard output.
void print_probas(const ClassifierData& data);

// What the probas of s are divided by to give its report shares: their sum over classes
// 0..class_count-1, added in class order, or 1 when that sum is 0.
double share_divisor(const SpinSystem& s, int class_count);

// Sorts index[left..right] so that values[index[...]] does not increase: a quicksort with the
// middle element as pivot, entries equal to the pivot kept on its right, the right part
// handled by the loop. values is read only.
void dQsort_dec(const double* values, int* index, int left, int right);

// The same with values not decreasing.
void dQsort_inc(const double* values, int* index, int left, int right);
