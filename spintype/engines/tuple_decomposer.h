// The covariance sub-matrices of atom tuples, decomposed up to lu_lane_count side by side. A
// tuple lists the class atom of each row of a term (a spin system's H rows, then its C rows,
// then its N rows); its sub-matrix is filled as fill_covariance_rows fills it type by type, so
// its log-determinant and inverse have the bits of the engine's own decomposition. Shared by
// the selected dependent engine's batches (mvn_batch.h) and chunks (term_chunk.h).
#pragma once

#include <cstddef>
#include <vector>

#include "classifier_data.h"
#include "kernels/lu_kernels.h"
#include "kernels/lu_lanes.h"
#include "kernels/quadratic_form.h"
#include "terms/likelihood_terms.h"

// Scratch for tuples of one order.
struct TupleDecomposer {
  int order = 0;                           // d: atoms of a tuple, rows of a sub-matrix
  int first_row[type_count + 1] = {};      // first row of each type, then d
  LuLanes lanes;                           // sub-matrices decomposed side by side
  double** cov = nullptr;                  // one sub-matrix decomposed alone, "(cov)", ppm^2
  LuWorkspace ws;                          // its decomposition
  std::vector<double*> rows;               // row pointers into inverse
  std::vector<double> inverse;             // its inverse, transposed, ppm^-2
  std::vector<std::size_t> column_offset;  // d: where the last inverse's columns are
  std::vector<double> means;               // d: class means of a tuple's atoms, ppm
  std::vector<double> form_scratch;        // forms_through_matrix's scratch for order d
};

// Prepares t for tuples of d atoms whose types start at first_row.
void open_tuple_decomposer(TupleDecomposer& t, int d, const int first_row[type_count + 1]);

// Releases t's scratch.
void close_tuple_decomposer(TupleDecomposer& t);

// Decomposes the sub-matrices of class r for tuples[0..used-1] (used at most lu_lane_count)
// side by side: half_log_det[l] is half the signed log-determinant of tuple l, as the engine
// computes it. Returns the mask of the tuples left to tuple_inverse to decompose alone. Exits
// on a singular sub-matrix, as the decomposition does.
unsigned decompose_tuples(TupleDecomposer& t, const ResidueStats& r, const int* const* tuples,
                          int used, double* half_log_det);

// Where the inverse of tuple l of the last decompose_tuples is (valid until the next call);
// a tuple left undone (bit l of undone) is decomposed alone here, half_log_det set.
MatrixView tuple_inverse(TupleDecomposer& t, const ResidueStats& r, const int* tuple, int l,
                         unsigned undone, double& half_log_det);

// The class means of tuple's atoms, in row order.
const double* tuple_means(TupleDecomposer& t, const ResidueStats& r, const int* tuple);
