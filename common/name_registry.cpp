/*
 * Keeps entries in an unordered_map capped at capacity; returned value pointers stay valid across
 * later inserts because unordered_map never moves its elements.
 */
#include "name_registry.h"

#include "residue_codes.h"

void registry_create(NameRegistry& reg, std::size_t capacity) {
  reg.capacity = capacity;
  reg.table.clear();
  reg.table.reserve(capacity);
}

int* registry_enter(NameRegistry& reg, const std::string& key, int value) {
  auto it = reg.table.find(key);
  if (it != reg.table.end()) return &it->second;
  // The lookup comes first, so a full registry still returns keys already present.
  if (reg.table.size() >= reg.capacity) return nullptr;
  return &reg.table.emplace(key, value).first->second;
}

int* registry_find(NameRegistry& reg, const std::string& key) {
  auto it = reg.table.find(key);
  return it == reg.table.end() ? nullptr : &it->second;
}

bool registry_enter_aa3(NameRegistry& reg, Aa3Value value) {
  for (int i = 0; i < aa_count; ++i) {
    int v = value == Aa3Value::position ? i : registry_no_class_yet;
    if (registry_enter(reg, AA3[i], v) == nullptr) return false;
  }
  return true;
}
