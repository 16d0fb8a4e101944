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
  std::fclose(fp);
  if (!list.error.empty()) {
    error = list.error;
    return filter;
  }
  for (const AtomListEntry& e : list.entries) {
    if (aa3_index(e.residue.c_str()) < 0) {
      error = format_text(msg_spintype_unknown_residue, e.residue.c_str(), fname);
      return filter;
    }
    filter.keys.push_back(shifttally_atom_key(e.residue, e.atom, e.type, false));
    filter.atoms.push_back(e.atom + " " + e.type.substr(0, 1));
  }
  std::sort(filter.keys.begin(), filter.keys.end());
  std::sort(filter.atoms.begin(), filter.atoms.end());
  filter.active = true;
  return filter;
}

bool filter_keeps(const AtomFilter& filter, std::string_view residue, std::string_view atom,
                  char type) {
  if (!filter.active) return true;
  if (aa3_index(std::string(residue).c_str()) < 0) {
    const std::string atom_key = std::string(atom) + " " + type;
    return std::binary_search(filter.atoms.begin(), filter.atoms.end(), atom_key);
  }
  const std::string key =
      shifttally_atom_key(std::string(residue), std::string(atom), std::string(1, type), false);
  return std::binary_search(filter.keys.begin(), filter.keys.end(), key);
}
