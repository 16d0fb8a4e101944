#include "engines/term_chunk.h"

#include <algorithm>
#include <cstring>

#include "guarded.h"
#include "kernels/quadratic_form.h"

namespace {

// Terms of one tuple whose forms are computed together.
constexpr int form_block = 64;

// Bytes of one term: its weight, tuple and spin numbers and place in by_key.
std::size_t term_bytes() { return sizeof(double) + 2 * sizeof(int) + sizeof(std::size_t); }

// Bytes of one tuple of d atoms: its atoms and place in key_first.
std::size_t tuple_bytes(int d) {
  return static_cast<std::size_t>(d) * sizeof(int) + sizeof(std::size_t);
}

// Most bytes one more term can take: the term and a new tuple, both twice for the vectors'
// growth, and four hash slots (the table is at most half full, and doubles).
std::size_t bytes_per_term(int d) {
  return 2 * (term_bytes() + tuple_bytes(d)) + 4 * sizeof(std::uint64_t);
}

// Most bytes k's terms and tuples take, counted as bytes_per_term counts them.
std::size_t bytes_held(const TermChunk& k) {
  return 2 * (k.value.size() * term_bytes() +
              static_cast<std::size_t>(k.keys.count) * tuple_bytes(k.order)) +
         k.keys.slots.size() * sizeof(std::uint64_t);
}

// Gives the waiting terms their tuple numbers. Their slots were asked for as they came, so the
// fetches overlap.
void look_up_waiting(TermChunk& k) {
  const int d = k.order;
  const std::size_t first = k.term_key.size() - k.waiting;
  for (int i = 0; i < k.waiting; ++i)
    k.term_key[first + i] =
        key_number(k.keys, &k.waiting_atoms[static_cast<std::size_t>(i) * d], k.waiting_hash[i]);
  k.waiting = 0;
}

// The terms in tuple order (a counting sort): key_first[t] .. key_first[t + 1] - 1 in by_key.
void sort_by_key(TermChunk& k) {
  GUARDED_RESIZE(k.key_first, static_cast<std::size_t>(k.keys.count) + 1, "(chunk->key_first)");
  std::fill(k.key_first.begin(), k.key_first.end(), 0);
  for (int key : k.term_key) ++k.key_first[static_cast<std::size_t>(key) + 1];
  for (std::size_t t = 1; t < k.key_first.size(); ++t) k.key_first[t] += k.key_first[t - 1];
  GUARDED_RESIZE(k.by_key, k.term_key.size(), "(chunk->by_key)");
  std::vector<std::size_t> next(k.key_first.begin(), k.key_first.end() - 1);
  for (std::size_t term = 0; term < k.term_key.size(); ++term)
    k.by_key[next[k.term_key[term]]++] = term;
}

// Every term of tuple key, with half log-determinant h and inverse a: weight times its density.
// The forms are taken form_block terms at a time.
void evaluate_tuple_terms(TermChunk& k, int key, double h, const MatrixView& a,
                          const ResidueStats& r) {
  const int d = k.order;
  const double* means = tuple_means(k.tuples, r, key_atoms(k.keys, key));
  const double* values[form_block];
  double q[form_block];
  for (std::size_t n = k.key_first[key]; n < k.key_first[key + 1]; n += form_block) {
    const int count = static_cast<int>(std::min<std::size_t>(form_block, k.key_first[key + 1] - n));
    for (int t = 0; t < count; ++t)
      values[t] = k.values.data() + static_cast<std::size_t>(k.term_spin[k.by_key[n + t]]) * d;
    forms_through_matrix(a, d, means, values, count, q, k.tuples.form_scratch.data());
    for (int t = 0; t < count; ++t) {
      const std::size_t term = k.by_key[n + t];
      k.value[term] = k.value[term] * mvn_term(q[t], h, k.constant);
    }
  }
}

// Decomposes the tuples first..first+used-1 side by side and evaluates their terms.
void evaluate_tuples(TermChunk& k, int first, int used, const ResidueStats& r) {
  const int* tuples[lu_lane_count];
  for (int l = 0; l < used; ++l) tuples[l] = key_atoms(k.keys, first + l);
  double half_log_det[lu_lane_count];
  const unsigned undone = decompose_tuples(k.tuples, r, tuples, used, half_log_det);
  for (int l = 0; l < used; ++l) {
    const MatrixView a = tuple_inverse(k.tuples, r, tuples[l], l, undone, half_log_det[l]);
    evaluate_tuple_terms(k, first + l, half_log_det[l], a, r);
  }
}

}  // namespace

void open_term_chunk(TermChunk& k, int d, const int first_row[type_count + 1]) {
  k.order = d;
  k.constant = mvn_constant(d);
  const std::size_t width = static_cast<std::size_t>(d > 0 ? d : 1);
  GUARDED_RESIZE(k.waiting_atoms, term_lookup_batch * width, "(chunk->waiting_atoms)");
  GUARDED_RESIZE(k.waiting_hash, term_lookup_batch, "(chunk->waiting_hash)");
  open_tuple_decomposer(k.tuples, d, first_row);
  clear_term_chunk(k);
}

bool term_chunk_fits(const TermChunk& k, double terms) {
  const double room = static_cast<double>(k.byte_limit) - static_cast<double>(bytes_held(k));
  return terms * static_cast<double>(bytes_per_term(k.order)) <= room;
}

void begin_chunk_spin(TermChunk& k, const double* values) {
  const std::size_t d = static_cast<std::size_t>(k.order);
  GUARDED_RESIZE(k.values, (static_cast<std::size_t>(k.spins) + 1) * d, "(chunk->values)");
  if (d > 0)
    std::memcpy(&k.values[static_cast<std::size_t>(k.spins) * d], values, sizeof(double) * d);
}

void add_chunk_term(TermChunk& k, const int* row_atom, std::uint64_t hash, double w) {
  int* waiting = &k.waiting_atoms[static_cast<std::size_t>(k.waiting) * k.order];
  for (int i = 0; i < k.order; ++i) waiting[i] = row_atom[i];  // a few atoms: no library call
  k.waiting_hash[k.waiting] = hash;
  prefetch_key_slot(k.keys, hash);
  k.value.push_back(w);
  k.term_key.push_back(0);
  k.term_spin.push_back(k.spins);
  if (++k.waiting == term_lookup_batch) look_up_waiting(k);
}

void end_chunk_spin(TermChunk& k) {
  look_up_waiting(k);
  ++k.spins;
  k.spin_first.push_back(k.value.size());
}

void evaluate_term_chunk(TermChunk& k, const ResidueStats& r) {
  sort_by_key(k);
  for (int first = 0; first < k.keys.count; first += lu_lane_count) {
    const int used = k.keys.count - first < lu_lane_count ? k.keys.count - first : lu_lane_count;
    evaluate_tuples(k, first, used, r);
  }
}

double chunk_spin_sum(const TermChunk& k, int i) {
  double sum = 0.0;
  for (std::size_t term = k.spin_first[i]; term < k.spin_first[i + 1]; ++term) sum += k.value[term];
  return sum;
}

void clear_term_chunk(TermChunk& k) {
  k.spins = 0;
  k.waiting = 0;
  k.values.clear();
  k.spin_first.assign(1, 0);
  k.value.clear();
  k.term_key.clear();
  k.term_spin.clear();
  reset_key_table(k.keys, k.order);
}

void close_term_chunk(TermChunk& k) { close_tuple_decomposer(k.tuples); }
