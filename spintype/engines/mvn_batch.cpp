/*
 * Queues multivariate normal terms and evaluates them one lane-width batch at a time. add_mvn_term
 * copies each term's row atoms and weight and flushes when the batch fills; flush_mvn_batch
 * decomposes all queued sub-matrices together, then adds weight times term to sum in queue order.
 * Callers must flush once more after the last term.
 */
#include "engines/mvn_batch.h"

#include <cstddef>
#include <cstring>

#include "guarded.h"
#include "kernels/quadratic_form.h"

namespace {

const int* term_atoms(const MvnBatch& b, int t) {
  return &b.atoms[static_cast<std::size_t>(t) * b.order];
}

}  // namespace

void open_mvn_batch(MvnBatch& b, int d, const int first_row[type_count + 1], const double* values,
                    const ResidueStats& r) {
  b.r = &r;
  b.order = d;
  b.values = values;
  b.constant = mvn_constant(d);
  b.count = 0;
  b.sum = 0.0;
  // With no shifts (d = 0), each term still gets one slot, so the atom buffer is never empty;
  // add_mvn_term then copies nothing.
  const std::size_t width = static_cast<std::size_t>(d > 0 ? d : 1);
  GUARDED_RESIZE(b.atoms, mvn_batch_terms * width, "(batch->atoms)");
  GUARDED_RESIZE(b.weight, mvn_batch_terms, "(batch->weight)");
  open_tuple_decomposer(b.tuples, d, first_row);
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
  const int* tuples[mvn_batch_terms];
  for (int t = 0; t < b.count; ++t) tuples[t] = term_atoms(b, t);
  double half_log_det[mvn_batch_terms];
  // One call decomposes every queued sub-matrix; its result goes to tuple_inverse for each term.
  const unsigned undone = decompose_tuples(b.tuples, *b.r, tuples, b.count, half_log_det);
  for (int t = 0; t < b.count; ++t) {
    const MatrixView a = tuple_inverse(b.tuples, *b.r, tuples[t], t, undone, half_log_det[t]);
    double q;
    forms_through_matrix(a, b.order, tuple_means(b.tuples, *b.r, tuples[t]), &b.values, 1, &q,
                         b.tuples.form_scratch.data());
    b.sum += b.weight[t] * mvn_term(q, half_log_det[t], b.constant);
  }
  // Emptying the queue lets the same buffers take the next batch.
  b.count = 0;
}

void close_mvn_batch(MvnBatch& b) { close_tuple_decomposer(b.tuples); }
