#include "engines/tuple_decomposer.h"

#include "guarded.h"
#include "kernels/row_matrix.h"

namespace {

// Writes tuple's sub-matrix into lane l: for rows e < l of the same type the class row of e's
// atom, across types the class row of the later row's atom, as fill_covariance_rows fills it
// type by type.
void load_submatrix_lane(TupleDecomposer& t, int l, const ResidueStats& r, const int* tuple) {
  int type = 0;
  for (int later = 0; later < t.order; ++later) {
    while (later >= t.first_row[type + 1]) ++type;
    const double* later_row = r.cov[tuple[later]];
    for (int earlier = 0; earlier <= later; ++earlier) {
      // Each pair is written once by fill_covariance_rows, so the order of writing is free.
      const double value = earlier >= t.first_row[type] ? r.cov[tuple[earlier]][tuple[later]]
                                                        : later_row[tuple[earlier]];
      lu_lane_element(t.lanes, l, later, earlier) = value;
      lu_lane_element(t.lanes, l, earlier, later) = value;
    }
  }
}

}  // namespace

void open_tuple_decomposer(TupleDecomposer& t, int d, const int first_row[type_count + 1]) {
  t.order = d;
  for (int type = 0; type <= type_count; ++type) t.first_row[type] = first_row[type];
  const std::size_t width = static_cast<std::size_t>(d > 0 ? d : 1);
  GUARDED_RESIZE(t.inverse, width * width, "(tuples->inverse)");
  GUARDED_RESIZE(t.rows, width, "(tuples->rows)");
  GUARDED_RESIZE(t.column_offset, width, "(tuples->column_offset)");
  GUARDED_RESIZE(t.means, width, "means");
  GUARDED_RESIZE(t.form_scratch, forms_scratch_doubles(d), "(tuples->form_scratch)");
  t.cov = GUARDED_ROW_MATRIX(d, "(cov)", "(cov)[0]");
  alloc_lu_workspace(t.ws, d);
  alloc_lu_lanes(t.lanes, d);
}

void close_tuple_decomposer(TupleDecomposer& t) {
  GUARDED_RELEASE_ROW_MATRIX(t.cov, "(cov)", "(cov)[0]");
  release_lu_workspace(t.ws);
}

unsigned decompose_tuples(TupleDecomposer& t, const ResidueStats& r, const int* const* tuples,
                          int used, double* half_log_det) {
  for (int l = 0; l < used; ++l) load_submatrix_lane(t, l, r, tuples[l]);
  return decompose_lu_lanes(t.lanes, used, half_log_det);
}

MatrixView tuple_inverse(TupleDecomposer& t, const ResidueStats& r, const int* tuple, int l,
                         unsigned undone, double& half_log_det) {
  if (!(undone & (1u << l))) return lu_lane_inverse(t.lanes, l, t.column_offset.data());
  const int d = t.order;
  for (int type = 0; type < type_count; ++type)
    fill_covariance_rows(t.cov, t.means.data(), r, tuple, t.first_row[type], t.first_row[type + 1]);
  for (int j = 0; j < d; ++j) t.rows[j] = &t.inverse[static_cast<std::size_t>(j) * d];
  half_log_det = 0.5 * lu_log_determinant_and_inverse_transposed(t.cov, t.ws, t.rows.data());
  // Transposed: element (i, j) is row j's element i.
  for (int j = 0; j < d; ++j) t.column_offset[j] = static_cast<std::size_t>(j) * d;
  return MatrixView{t.inverse.data(), 1, t.column_offset.data()};
}

const double* tuple_means(TupleDecomposer& t, const ResidueStats& r, const int* tuple) {
  for (int i = 0; i < t.order; ++i) t.means[i] = r.mean[tuple[i]];
  return t.means.data();
}
