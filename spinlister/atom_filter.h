// Which atoms spinlister keeps: with -af, those the atom list names for the residue's type
// (the same list spintype reads), otherwise every H, C and N atom.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AtomFilter {
  bool active = false;            // false: every H, C and N shift is kept
  std::vector<std::string> keys;  // "RES ATOM T" keys of the listed atoms, sorted
};

// The filter of an atom list, or the reason it cannot be read ("Error: ..." text).
AtomFilter read_atom_filter(const char* fname, std::string& error);

// True when filter keeps atom (of type 'H', 'C' or 'N') of a residue labelled residue. For a
// residue of unknown type (UNK), the atom list must name the atom for some residue.
bool filter_keeps(const AtomFilter& filter, std::string_view residue, std::string_view atom,
                  char type);
