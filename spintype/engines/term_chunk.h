// The selected dependent terms of several spin systems of one group (one class, the same H, C
// and N shift counts), gathered so that each distinct covariance sub-matrix among them is
// decomposed once. A sub-matrix depends only on the class and the atoms assigned to its rows,
// and spin systems of one residue type meet the same atom tuples again and again: on the
// real-data workload 18.4 million terms have 5.0 million distinct tuples. The terms are
// evaluated tuple by tuple while the tuple's inverse is at hand, and each spin system's terms
// are then added in enumeration order, so every likelihood has the bits of the one-by-one sum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "classifier_data.h"
#include "engines/key_table.h"
#include "engines/tuple_decomposer.h"
#include "terms/likelihood_terms.h"

// Memory a chunk may take (terms, tuples, their table), checked before each spin system joins
// with the most its terms could take. The largest group of the real-data workload (2.7 million
// terms, 0.6 million tuples) takes about 110 MB.
inline constexpr std::size_t term_chunk_bytes = std::size_t{192} << 20;

// Terms whose tuples are looked up together, so that the memory fetches overlap.
inline constexpr int term_lookup_batch = 32;

struct TermChunk {
  std::size_t byte_limit = term_chunk_bytes;  // memory the chunk may take
  int order = 0;                        // d: shifts of each spin system, rows of each sub-matrix
  double constant = 0.0;                // c = 0.5 d ln(2 pi)
  int spins = 0;                        // spin systems held
  std::vector<double> values;           // spins x d: each one's shifts in row order, ppm
  std::vector<std::size_t> spin_first;  // spins + 1: first term of each spin system
  std::vector<double> value;            // per term: W(H) W(C) W(N), then that times the term
  std::vector<int> term_key;            // per term: number of its tuple in keys
  std::vector<int> term_spin;           // per term: its spin system
  KeyTable keys;                        // the distinct tuples
  int waiting = 0;                      // terms added whose tuples are not looked up yet
  std::vector<int> waiting_atoms;       // term_lookup_batch x d: their tuples
  std::vector<std::uint64_t> waiting_hash;  // their hashes
  std::vector<std::size_t> key_first;       // keys + 1: first of each tuple's terms in by_key
  std::vector<std::size_t> by_key;          // the terms, tuple by tuple
  TupleDecomposer tuples;                   // the tuples' sub-matrices
};

// Prepares an empty chunk for spin systems of d shifts whose types start at first_row.
void open_term_chunk(TermChunk& k, int d, const int first_row[type_count + 1]);

// Whether a spin system of at most terms terms fits in k's memory as it stands.
bool term_chunk_fits(const TermChunk& k, double terms);

// Starts the next spin system, of shifts values (row order).
void begin_chunk_spin(TermChunk& k, const double* values);

// Adds a term of the current spin system: the class atoms row_atom[0..d-1] of its rows, their
// key_hash, its weight w.
void add_chunk_term(TermChunk& k, const int* row_atom, std::uint64_t hash, double w);

// Ends the current spin system.
void end_chunk_spin(TermChunk& k);

// Decomposes every tuple once and turns each term's weight into weight times term (class r).
// Exits on a singular sub-matrix, as the decomposition does.
void evaluate_term_chunk(TermChunk& k, const ResidueStats& r);

// The likelihood of spin system i of k: its evaluated terms added in order from 0.0.
double chunk_spin_sum(const TermChunk& k, int i);

// Empties k for the next spin systems of the same order.
void clear_term_chunk(TermChunk& k);

// Releases k's scratch.
void close_term_chunk(TermChunk& k);
