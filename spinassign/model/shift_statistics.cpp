#include "model/shift_statistics.h"

const AtomStatistics* find_atom(const ResidueTypeStatistics& type, const std::string& atom) {
  for (const AtomStatistics& a : type.atoms)
    if (a.atom == atom) return &a;
  return nullptr;
}

bool any_type_has_atom(const ShiftStatistics& statistics, const std::string& atom) {
  for (const ResidueTypeStatistics& type : statistics.types)
    if (find_atom(type, atom) != nullptr) return true;
  return false;
}
