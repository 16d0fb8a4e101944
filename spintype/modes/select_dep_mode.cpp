#include "modes/select_dep_mode.h"

#include <cstddef>
#include <vector>

#include "engines/select_perm.h"
#include "engines/term_chunk.h"
#include "modes/count_groups.h"
#include "modes/long_run.h"
#include "modes/mode.h"
#include "terms/likelihood_terms.h"

namespace {

// The spin systems of one class waiting in a chunk, and where their likelihoods go.
struct ChunkRun {
  TermChunk chunk;
  bool open = false;       // chunk opened for the current group
  std::vector<int> spins;  // data index of each spin system in the chunk
};

// Evaluates the chunk and stores each of its spin systems' likelihood for class c.
void finish_chunk(ChunkRun& run, ClassifierData& data, int c, Progress* progress) {
  if (!run.open || run.chunk.spins == 0) return;
  evaluate_term_chunk(run.chunk, data.sdata[c]);
  for (std::size_t i = 0; i < run.spins.size(); ++i) {
    data.vdata[run.spins[i]].proba[c] = chunk_spin_sum(run.chunk, static_cast<int>(i));
    progress_pair_done(progress, run.spins[i], c, data.class_count);
  }
  run.spins.clear();
  clear_term_chunk(run.chunk);
}

void close_run(ChunkRun& run) {
  if (run.open) close_term_chunk(run.chunk);
  run.open = false;
}

// Opens the chunk for spin's group.
void open_run(ChunkRun& run, const SpinSystem& spin, const ResidueStats& r) {
  close_run(run);
  TypeBlock b[type_count];
  type_blocks(spin, r, b);
  int first_row[type_count + 1];
  type_first_rows(b, first_row);
  open_term_chunk(run.chunk, spin.tot_num, first_row);
  run.open = true;
}

}  // namespace

void fill_select_dep_probas(ClassifierData& data, Progress* progress, UnobservedType unobserved,
                            std::size_t chunk_bytes) {
  std::vector<double> unmeasured_miss;  // the missing fractions of the class as seen
  const std::vector<int> order = shift_count_order(data);
  ChunkRun run;
  run.chunk.byte_limit = chunk_bytes;
  for (int c = 0; c < data.class_count; ++c) {
    const ResidueStats& stats = data.sdata[c];
    const SpinSystem* group = nullptr;  // a spin system of the group in the chunk
    for (int s : order) {
      SpinSystem& spin = data.vdata[s];
      if (engine_skipped(spin, stats)) {
        spin.proba[c] = 0.0;
        progress_pair_done(progress, s, c, data.class_count);
        continue;
      }
      const ResidueStats view = class_as_seen(spin, stats, unobserved, unmeasured_miss);
      if (group == nullptr || !same_counts(*group, spin)) {
        finish_chunk(run, data, c, progress);
        open_run(run, spin, stats);
        group = &spin;
      }
      // Without room for the spin system's terms the chunk is evaluated first; a spin system
      // too large for an empty chunk is evaluated on its own as its terms come.
      bool collected = select_perm_dep_collect(spin, view, run.chunk);
      if (!collected) {
        finish_chunk(run, data, c, progress);
        collected = select_perm_dep_collect(spin, view, run.chunk);
      }
      if (collected) {
        run.spins.push_back(s);
      } else {
        spin.proba[c] = select_perm_dep_proba(spin, view);
        progress_pair_done(progress, s, c, data.class_count);
      }
    }
    finish_chunk(run, data, c, progress);
  }
  close_run(run);
}
