/*
 * Linear lookups in the atom lists: find_atom scans one type, atom_kind takes the nucleus from the
 * first type in AA3 order that names the atom, and any_type_has_atom checks that result against
 * '\0'.
 */
#include "model/shift_statistics.h"

const AtomStatistics* find_atom(const ResidueTypeStatistics& type, const std::string& atom) {
  for (const AtomStatistics& a : type.atoms)
    if (a.atom == atom) return &a;
  return nullptr;
}

char atom_kind(const ShiftStatistics& statistics, const std::string& atom) {
  for (const ResidueTypeStatistics& type : statistics.types)
    if (const AtomStatistics* a = find_atom(type, atom)) return a->kind;
  return '\0';
}

bool any_type_has_atom(const ShiftStatistics& statistics, const std::string& atom) {
  return atom_kind(statistics, atom) != '\0';
}
