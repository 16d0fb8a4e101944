// The multivariate normal terms of one selected dependent engine call, evaluated a batch at a
// time as the enumeration hands them over. Every term has its own covariance sub-matrix, so its
// price is a decomposition and an inverse: gathered in a batch, the sub-matrices are decomposed
// side by side (tuple_decomposer.h), and the terms are added to the running sum in enumeration
// order, so the sum has the bits of evaluating and adding them one by one.
#pragma once

#include <vector>

#include "classifier_data.h"
#include "engines/tuple_decomposer.h"
#include "terms/likelihood_terms.h"

// Terms per batch: one decomposition per lane.
inline constexpr int mvn_batch_terms = lu_lane_count;

// One engine call's batch and scratch.
struct MvnBatch {
  const ResidueStats* r = nullptr;  // the class
  int order = 0;                    // d: shifts of the spin system, rows of each sub-matrix
  const double* values = nullptr;   // the d shifts in row order, ppm
  double constant = 0.0;            // c = 0.5 d ln(2 pi)
  int count = 0;                    // terms waiting
  std::vector<int> atoms;           // mvn_batch_terms x d: class atom of each row of a term
  std::vector<double> weight;       // W(H) W(C) W(N) of each term, multiplied in that order
  TupleDecomposer tuples;           // the terms' sub-matrices
  double sum = 0.0;                 // sum of the terms evaluated so far
};

// Prepares b for the terms of class r against a spin system with shifts values (row order, d
// of them, the types' rows starting at first_row).
void open_mvn_batch(MvnBatch& b, int d, const int first_row[type_count + 1], const double* values,
                    const ResidueStats& r);

// Queues the term of the atoms row_atom[0..d-1] with weight w; evaluates the batch when full.
void add_mvn_term(MvnBatch& b, const int* row_atom, double w);

// Evaluates the waiting terms and adds each weight times its term to b.sum, in order. Exits on
// a singular sub-matrix, as the decomposition does.
void flush_mvn_batch(MvnBatch& b);

// Releases b's scratch.
void close_mvn_batch(MvnBatch& b);
