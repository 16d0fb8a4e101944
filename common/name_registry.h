// The process-wide name registry: a string-to-integer table with a fixed capacity, filled at
// start-up with the 20 residue codes and the atom keys. It behaves like the POSIX hash table
// (hcreate/hsearch): entering a key that is already present returns the existing entry and
// leaves its value alone, and the value of a found entry can be changed through the pointer.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

struct NameRegistry {
  std::size_t capacity = 0;                    // entries it can hold; fixed at creation
  std::unordered_map<std::string, int> table;  // key text -> value
};

// Empties the registry and fixes its capacity.
void registry_create(NameRegistry& reg, std::size_t capacity);

// Adds key with value, or returns the existing entry unchanged. Returns a pointer to the
// entry's value (stable for the registry's lifetime), or null when the registry is full.
int* registry_enter(NameRegistry& reg, const std::string& key, int value);

// The entry's value, or null when key is absent.
int* registry_find(NameRegistry& reg, const std::string& key);

// What the residue codes map to: spintype starts them at -2 ("no class attached yet") and
// later sets each to its class; shifttally maps each code to its AA3 position.
inline constexpr int registry_no_class_yet = -2;
enum class Aa3Value { no_class_yet, position };

// Enters the 20 AA3 codes in table order. Returns false when an enter fails.
bool registry_enter_aa3(NameRegistry& reg, Aa3Value value);
