// Distinct atom tuples: gives every tuple of class atoms (the atoms assigned to the rows of a
// covariance sub-matrix) a number, the same for every term that has it, so that the terms of
// many spin systems can be grouped by sub-matrix. Open addressing with linear probing; the
// slots carry the hash's high bits, so that a probe reads a tuple only when they match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Tuples of one length, numbered 0, 1, ... in the order they were first met.
struct KeyTable {
  int order = 0;                     // atoms per tuple
  int count = 0;                     // tuples held
  std::vector<int> atoms;            // count x order: the tuples
  std::vector<std::uint64_t> slots;  // high bits of the hash, tuple number + 1; 0 empty
};

// Empties t for tuples of n atoms.
void reset_key_table(KeyTable& t, int n);

// The hash of the empty tuple.
inline constexpr std::uint64_t key_hash_start = 0x9e3779b97f4a7c15u;

// The hash of a tuple whose first atoms hash to h, continued over atoms[0..n-1]: a tuple can be
// hashed piece by piece, as an enumeration assigns its rows type by type.
std::uint64_t key_hash_continue(std::uint64_t h, const int* atoms, int n);

// Hash of the tuple atoms[0..n-1].
inline std::uint64_t key_hash(const int* atoms, int n) {
  return key_hash_continue(key_hash_start, atoms, n);
}

// Asks the processor for the slot of hash, before key_number reads it.
void prefetch_key_slot(const KeyTable& t, std::uint64_t hash);

// The number of the tuple atoms (of hash), which is added when new.
int key_number(KeyTable& t, const int* atoms, std::uint64_t hash);

// The atoms of tuple number (none for tuples of no atoms).
inline const int* key_atoms(const KeyTable& t, int number) {
  return t.atoms.data() + static_cast<std::size_t>(number) * t.order;
}
