/*
 * Loads an atom list into a sorted set of keys and tests atoms against it. read_atom_filter builds
 * the keys with shifttally_atom_key and sorts them, so filter_keeps can binary-search. When
 * loading fails, the returned filter stays inactive and keeps every atom, with error set.
 */
#include "atom_filter.h"

#include <algorithm>
#include <cstdio>

#include "atom_list.h"
#include "messages.h"
#include "residue_codes.h"

AtomFilter read_atom_filter(const char* fname, std::string& error) {
  AtomFilter filter;
  FILE* fp = std::fopen(fname, "r");
  if (fp == nullptr) {
    error = format_text(msg_cannot_open, fname);
    return filter;
  }
  AtomListRead list = read_atom_list(fp, spintype_atom_list_rules, fname);
  // The file is closed before the entries are checked; they are already in memory.
  std::fclose(fp);
  if (!list.error.empty()) {
    error = list.error;
    return filter;
  }
  for (const AtomListEntry& e : list.entries) {
    // One unknown residue name rejects the whole list, not just that entry.
    if (aa3_index(e.residue.c_str()) < 0) {
      error = format_text(msg_spintype_unknown_residue, e.residue.c_str(), fname);
      return filter;
    }
    filter.keys.push_back(shifttally_atom_key(e.residue, e.atom, e.type, false));
  }
  // binary_search in filter_keeps needs this order; duplicate keys do no harm.
  std::sort(filter.keys.begin(), filter.keys.end());
  filter.active = true;
  return filter;
}

bool filter_keeps(const AtomFilter& filter, std::string_view residue, std::string_view atom,
                  char type) {
  if (!filter.active) return true;
  // For an unknown residue type no exact key can be built. Instead, a linear scan accepts the atom
  // when any key ends in " ATOM T": for example, " HA H" matches "ALA HA H".
  if (aa3_index(std::string(residue).c_str()) < 0) {
    // Keys are "RES ATOM T": the atom of any residue is the key's end.
    std::string end = " ";
    end.append(atom).append(" ") += type;
    return std::any_of(filter.keys.begin(), filter.keys.end(),
                       [&](const std::string& key) { return key.ends_with(end); });
  }
  // Built with the same function and flag as in read_atom_filter, so equal atoms give equal
  // strings.
  const std::string key =
      shifttally_atom_key(std::string(residue), std::string(atom), std::string(1, type), false);
  return std::binary_search(filter.keys.begin(), filter.keys.end(), key);
}
