/*
 * Accumulates, for one class, a weighted sum of multivariate normal densities, each term naming
 * the class atoms that fill the rows of its covariance sub-matrix. Terms queue until
 * mvn_batch_terms of them are held or flush_mvn_batch is called. A flush decomposes the queued
 * sub-matrices together in LU lanes, redoes any lane left undone on its own, and adds weight times
 * density to sum. open_mvn_batch must come first; close_mvn_batch does not flush, so queued terms
 * count only if flushed before it.
 */
#include "mvn_batch.h"

#include <cstddef>
#include <cstring>

#include "guarded.h"
#include "quadratic_form.h"
#include "row_matrix.h"

namespace {

const int* term_atoms(const MvnBatch& b, int t) {
  return &b.atoms[static_cast<std::size_t>(t) * b.order];
}

// Term t's sub-matrix decomposed alone (a lane the lanes left undone): its half
// log-determinant, and where its inverse is.
MatrixView decompose_alone(MvnBatch& b, int t, double& half_log_det) {
  const int d = b.order;
  for (int type = 0; type < type_count; ++type)
    fill_covariance_rows(b.cov, b.means.data(), *b.r, term_atoms(b, t), b.first_row[type],
                         b.first_row[type + 1]);
  // Row j points into the inverse buffer at offset j·d, so the LU routine writes its transposed
  // inverse there.
  for (int j = 0; j < d; ++j) b.rows[j] = &b.inverse[static_cast<std::size_t>(j) * d];
  half_log_det = 0.5 * lu_log_determinant_and_inverse_transposed(b.cov, b.ws, b.rows.data());
  // Transposed: element (i, j) is row j's element i.
  for (int j = 0; j < d; ++j) b.column_offset[j] = static_cast<std::size_t>(j) * d;
  // A row stride of 1 with column offsets j·d puts element (i, j) at j·d + i, which is row j's
  // element i.
  return MatrixView{b.inverse.data(), 1, b.column_offset.data()};
}

// Term t's density with half log-determinant h and inverse a.
double term_density(MvnBatch& b, int t, double h, const MatrixView& a) {
  const int* row_atom = term_atoms(b, t);
  // means serves as scratch: the term's means in its row order, which the form subtracts from the
  // shared values.
  for (int i = 0; i < b.order; ++i) b.means[i] = b.r->mean[row_atom[i]];
  double q;
  forms_through_matrix(a, b.order, b.means.data(), &b.values, 1, &q);
  return mvn_term(q, h, b.constant);
}

}  // namespace

void open_mvn_batch(MvnBatch& b, int d, const int first_row[type_count + 1], const double* values,
                    const ResidueStats& r) {
  b.r = &r;
  b.order = d;
  for (int t = 0; t <= type_count; ++t) b.first_row[t] = first_row[t];
  b.values = values;
  b.constant = mvn_constant(d);
  b.count = 0;
  b.sum = 0.0;
  // Width is at least 1, so an order-0 batch still gets non-empty buffers; its atoms are never
  // copied and its form is 0.
  const std::size_t width = static_cast<std::size_t>(d > 0 ? d : 1);
  GUARDED_RESIZE(b.atoms, mvn_batch_terms * width, "(batch->atoms)");
  GUARDED_RESIZE(b.weight, mvn_batch_terms, "(batch->weight)");
  GUARDED_RESIZE(b.inverse, width * width, "(batch->inverse)");
  GUARDED_RESIZE(b.rows, width, "(batch->rows)");
  GUARDED_RESIZE(b.column_offset, width, "(batch->column_offset)");
  GUARDED_RESIZE(b.means, width, "means");
  b.cov = GUARDED_ROW_MATRIX(d, "(cov)", "(cov)[0]");
  alloc_lu_workspace(b.ws, d);
  alloc_lu_lanes(b.lanes, d);
}

void add_mvn_term(MvnBatch& b, const int* row_atom, double w) {
  if (b.order > 0)
    std::memcpy(&b.atoms[static_cast<std::size_t>(b.count) * b.order], row_atom,
                sizeof(int) * static_cast<std::size_t>(b.order));
  b.weight[b.count] = w;
  if (++b.count == mvn_batch_terms) flush_mvn_batch(b);
}

void flush_mvn_batch(MvnBatch& b) {
  if (b.count == 0) return;
  for (int l = 0; l < b.count; ++l) load_submatrix_lane(b.lanes, l, *b.r, term_atoms(b, l), b.first_row);
  double half_log_det[lu_lane_count];
  // Bit t of undone set means lane t was not decomposed, and term t is redone alone by
  // decompose_alone.
  const unsigned undone = decompose_lu_lanes(b.lanes, b.count, half_log_det);
  for (int t = 0; t < b.count; ++t) {
    const MatrixView a = undone & (1u << t) ? decompose_alone(b, t, half_log_det[t])
                                            : lu_lane_inverse(b.lanes, t, b.column_offset.data());
    b.sum += b.weight[t] * term_density(b, t, half_log_det[t], a);
  }
  // Only count is reset; sum keeps growing across flushes until the batch is reopened.
  b.count = 0;
}

void close_mvn_batch(MvnBatch& b) {
  GUARDED_RELEASE_ROW_MATRIX(b.cov, "(cov)", "(cov)[0]");
  release_lu_workspace(b.ws);
}

void load_submatrix_lane(LuLanes& lanes, int l, const ResidueStats& r, const int* row_atom,
                         const int first_row[type_count + 1]) {
  int type = 0;
  for (int later = 0; later < lanes.n; ++later) {
    while (later >= first_row[type + 1]) ++type;
    const double* later_row = r.cov[row_atom[later]];
    for (int earlier = 0; earlier <= later; ++earlier) {
      // Each pair is written once by fill_covariance_rows, so the order of writing is free.
      const double value = earlier >= first_row[type] ? r.cov[row_atom[earlier]][row_atom[later]]
                                                      : later_row[row_atom[earlier]];
      lu_lane_element(lanes, l, later, earlier) = value;
      lu_lane_element(lanes, l, earlier, later) = value;
    }
  }
}
