#include "engines/key_table.h"

#include "guarded.h"

namespace {

// A slot: the tuple number + 1 in the low number_bits bits, the hash's high bits above them,
// which give the home slot and a fingerprint. Callers hold far fewer tuples than 2^28 (the
// terms of one batch of spin systems, term_chunk.h).
constexpr int number_bits = 28;

std::size_t slot_mask(const KeyTable& t) { return t.slots.size() - 1; }

std::size_t home_slot(const KeyTable& t, std::uint64_t hash_or_slot) {
  return static_cast<std::size_t>(hash_or_slot >> number_bits) & slot_mask(t);
}

std::uint64_t slot_value(std::uint64_t hash, int number) {
  return (hash >> number_bits << number_bits) | static_cast<std::uint64_t>(number + 1);
}

int slot_number(std::uint64_t slot) {
  return static_cast<int>(slot & ((std::uint64_t{1} << number_bits) - 1)) - 1;
}

// Tuples are a few atoms long: compared in place rather than by a library call.
bool same_atoms(const int* a, const int* b, int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The first empty slot from the home slot of hash_or_slot on.
std::size_t first_empty(const KeyTable& t, std::uint64_t hash_or_slot) {
  std::size_t s = home_slot(t, hash_or_slot);
  while (t.slots[s] != 0) s = (s + 1) & slot_mask(t);
  return s;
}

// Doubles the table when one more tuple would fill more than half of it; returns whether it
// did (the tuples have then moved).
bool grow_slots(KeyTable& t) {
  if ((static_cast<std::size_t>(t.count) + 1) * 2 <= t.slots.size()) return false;
  std::vector<std::uint64_t> old;
  old.swap(t.slots);
  GUARDED_RESIZE(t.slots, old.size() * 2, "(keys->slots)");
  for (std::uint64_t slot : old)
    if (slot != 0) t.slots[first_empty(t, slot)] = slot;
  return true;
}

}  // namespace

void reset_key_table(KeyTable& t, int n) {
  t.order = n;
  t.count = 0;
  t.atoms.clear();
  // A fresh small table: clearing a large one for every group would cost more than it saves.
  t.slots.assign(1024, 0);
}

std::uint64_t key_hash_continue(std::uint64_t h, const int* atoms, int n) {
  for (int i = 0; i < n; ++i) {
    h ^= static_cast<std::uint32_t>(atoms[i]);
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 31;
  }
  return h;
}

void prefetch_key_slot(const KeyTable& t, std::uint64_t hash) {
  __builtin_prefetch(&t.slots[home_slot(t, hash)]);
}

int key_number(KeyTable& t, const int* atoms, std::uint64_t hash) {
  const std::uint64_t high = hash >> number_bits;
  std::size_t s = home_slot(t, hash);
  for (; t.slots[s] != 0; s = (s + 1) & slot_mask(t)) {
    if (t.slots[s] >> number_bits != high) continue;
    const int number = slot_number(t.slots[s]);
    if (same_atoms(key_atoms(t, number), atoms, t.order)) return number;
  }
  if (grow_slots(t)) s = first_empty(t, hash);
  const int number = t.count++;
  const std::size_t end = t.atoms.size();
  GUARDED_RESIZE(t.atoms, end + static_cast<std::size_t>(t.order), "(keys->atoms)");
  for (int i = 0; i < t.order; ++i) t.atoms[end + i] = atoms[i];
  t.slots[s] = slot_value(hash, number);
  return number;
}
