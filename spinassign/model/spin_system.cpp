#include "model/spin_system.h"

#include "residue_codes.h"

bool can_hold_spin_system(const SequenceResidue& residue) {
  static const int proline = aa3_index("PRO");
  return residue.type >= 0 && residue.type != proline;
}

bool has_scored_shift(const SpinSystemShifts& spin) {
  return !spin.own.empty() || !spin.previous.empty();
}
