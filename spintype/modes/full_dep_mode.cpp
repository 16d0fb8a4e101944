#include "modes/full_dep_mode.h"

#include <vector>

#include "engines/full_perm.h"
#include "modes/count_groups.h"
#include "modes/long_run.h"
#include "modes/mode.h"

void fill_full_dep_probas(ClassifierData& data, Progress* progress, UnobservedType unobserved,
                          std::size_t cache_bytes) {
  std::vector<double> unmeasured_miss;  // the missing fractions of the class as seen
  const std::vector<int> order = shift_count_order(data);
  DecompositionCache cache;
  cache.byte_limit = cache_bytes;
  for (int c = 0; c < data.class_count; ++c) {
    const ResidueStats& stats = data.sdata[c];
    const SpinSystem* group = nullptr;  // a spin system of the group the cache serves
    for (int s : order) {
      SpinSystem& spin = data.vdata[s];
      if (engine_skipped(spin, stats)) {
        spin.proba[c] = 0.0;
      } else {
        if (group == nullptr || !same_counts(*group, spin)) {
          reset_decomposition_cache(cache, spin.tot_num);
          group = &spin;
        }
        // Under -unmeasured only missing fractions change, never a sub-matrix.
        const ResidueStats view = class_as_seen(spin, stats, unobserved, unmeasured_miss);
        spin.proba[c] = full_perm_dep_proba(spin, view, &cache);
      }
      progress_pair_done(progress, s, c, data.class_count);
    }
  }
}
