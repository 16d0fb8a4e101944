// The four probability modes and the skip rule that every mode applies before it calls its
// engine. Kept apart from the dispatcher (classify.h) so that the mode passes and the long-run
// estimate name a mode without depending on the code that runs them all.
#pragma once

#include "classifier_data.h"

enum class Mode { full_indep, full_dep, select_indep, select_dep };

// The skip rule: whether s has more shifts of some type than r has atoms of that type.
// Engines enumerate assignments of a type's shifts to distinct atoms of that type, so they are
// only called when every type has enough atoms.
inline bool engine_skipped(const SpinSystem& s, const ResidueStats& r) {
  return s.H_num > r.H_num || s.C_num > r.C_num || s.N_num > r.N_num;
}
