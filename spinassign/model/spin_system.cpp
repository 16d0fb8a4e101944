/*
 * Predicates over the input records that decide which residues may hold a spin system and which
 * spin systems enter the placement.
 */
#include "model/spin_system.h"

#include "residue_codes.h"

bool can_hold_spin_system(const SequenceResidue& residue) {
  static const int proline = aa3_index("PRO");
  return residue.type >= 0 && residue.type != proline;
}

bool has_scored_shift(const SpinSystemShifts& spin) {
  return !spin.own.empty() || !spin.previous.empty();
}

std::vector<int> spins_taking_part(const std::vector<SpinSystemShifts>& spins) {
  std::vector<int> index;
  for (std::size_t s = 0; s < spins.size(); ++s)
    if (has_scored_shift(spins[s]) || spins[s].fixed_residue >= 0)
      index.push_back(static_cast<int>(s));
  return index;
}
