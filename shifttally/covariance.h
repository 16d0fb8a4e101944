// Covariances and correlation coefficients of the shifts of each amino acid's atoms. Two atoms
// are paired over the residue instances in which both have a shift; the pair sums and
// squared-deviation sums are kept in extended precision (long double), the covariance itself
// is accumulated in its single-precision cell. Blocks are appended to the statistics file.
#pragma once

#include <vector>

#include "command_line.h"
#include "output_file.h"
#include "tally_data.h"

// The shifts of two descriptions in one common residue instance.
struct ShiftPair {
  float a;  // shift of the first description, ppm
  float b;  // shift of the second description, ppm
};

// Spread of two descriptions over their common instances.
struct PairSpread {
  int m = 0;               // number of common instances
  long double mean_a = 0;  // pair mean of a, ppm
  long double mean_b = 0;  // pair mean of b, ppm
  long double var_a = 0;   // sample variance of a (m - 1 divisor), ppm^2; 0 when m < 2
  long double var_b = 0;   // sample variance of b, ppm^2; 0 when m < 2
};

// Writes into common the shifts of a and b in the instances where both are stored, in
// instance order (a merge of the two instance-ordered lists).
void common_shifts(const std::vector<InstanceShift>& a, const std::vector<InstanceShift>& b,
                   std::vector<ShiftPair>& common);

// Means and sample variances of the two columns of common.
PairSpread pair_spread(const std::vector<ShiftPair>& common);

// Sample covariance of the two columns of common: the products of the deviations from the pair
// means are summed in a single-precision cell (each partial sum rounded), then divided by
// m - 1 in single precision. REQUIRES: s = pair_spread(common), s.m >= 2.
float pair_covariance(const std::vector<ShiftPair>& common, const PairSpread& s);

// Index of the first and one past the last description of amino acid c, or {0, 0} when the list
// has none. REQUIRES: the descriptions of c stand together.
struct DescRange {
  int first;  // index of the first description of the amino acid
  int end;    // one past its last description
};
DescRange residue_descriptions(const TallyData& data, int c);

// Creates data.cdata and, for every amino acid that occurred, its covariance matrix (and an
// empty correlation matrix when params.pcc or params.plcc is set).
void compute_covariances(TallyData& data, const TallyParams& params);

// Writes the covariance blocks to out, after the table (print_stats).
void print_covariances(const TallyData& data, OutputFile& out);

// Fills the correlation matrices. REQUIRES: compute_covariances ran with pcc or plcc set.
void calculate_correlation_coefficients(TallyData& data);

// Writes the correlation blocks to out, after the covariance blocks.
void print_correlation_coefficients(const TallyData& data, OutputFile& out);
