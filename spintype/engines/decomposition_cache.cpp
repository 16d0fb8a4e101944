/*
 * Sizes and grows a group's decomposition cache. Each choice takes a d x d inverse plus one half
 * log-determinant, and room is checked against the byte limit.
 */
#include "engines/decomposition_cache.h"

#include "guarded.h"

namespace {

std::size_t choice_bytes(int d) {
  // For d = 4, this is 16 inverse entries plus 1 log-determinant: 17 * 8 = 136 bytes.
  return (static_cast<std::size_t>(d) * static_cast<std::size_t>(d) + 1) * sizeof(double);
}

}  // namespace

void reset_decomposition_cache(DecompositionCache& c, int d) {
  c.order = d;
  c.half_log_det.clear();
  c.inverse.clear();
}

bool decomposition_cache_has_room(const DecompositionCache& c) {
  // Vectors grow by doubling: room for twice what is held.
  return 2 * (decompositions_held(c) + 1) * choice_bytes(c.order) <= c.byte_limit;
}

void add_decomposition(DecompositionCache& c) {
  const std::size_t square = static_cast<std::size_t>(c.order) * static_cast<std::size_t>(c.order);
  const std::size_t held = decompositions_held(c);
  GUARDED_RESIZE(c.inverse, (held + 1) * square, "(cache->inverse)");
  GUARDED_RESIZE(c.half_log_det, held + 1, "(cache->half_log_det)");
}
