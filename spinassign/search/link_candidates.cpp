/*
 * For each spin system, ranks all the others by link_evidence in both directions and keeps the K
 * lowest. The S x S evidence matrix is filled once, then read as a column for successors and as a
 * row for predecessors. A lower value counts as a better link.
 */
#include "search/link_candidates.h"

#include <algorithm>
#include <numeric>

#include "model/spin_terms.h"

namespace {

// The K indices other than s with the smallest cost(i), ascending, ties by index.
template <typename Cost>
void best_k(int s, int count, int k, Cost cost, std::vector<int>& order, int* out) {
  order.resize(count);
  std::iota(order.begin(), order.end(), 0);
  // Erasing s first keeps a spin system out of its own lists; it needs 0 <= k <= count - 1.
  order.erase(order.begin() + s);
  std::partial_sort(order.begin(), order.begin() + k, order.end(), [&](int a, int b) {
    const double ca = cost(a), cb = cost(b);
    return ca < cb || (ca == cb && a < b);
  });
  std::copy(order.begin(), order.begin() + k, out);
}

}  // namespace

LinkCandidates find_link_candidates(const ScoringModel& model, int per_spin) {
  const int S = static_cast<int>(model.spins.size());
  LinkCandidates candidates;
  // Only S - 1 others exist: S = 5 with per_spin 10 gives K = 4, and each list ranks all four
  // others.
  candidates.per_spin = std::max(0, std::min(per_spin, S - 1));
  const int K = candidates.per_spin;
  candidates.successors.assign(static_cast<std::size_t>(S) * K, -1);
  candidates.predecessors.assign(static_cast<std::size_t>(S) * K, -1);
  if (K == 0) return candidates;
  std::vector<int> order;
  std::vector<double> evidence(static_cast<std::size_t>(S) * S);
  for (int s = 0; s < S; ++s)
    for (int p = 0; p < S; ++p)
      evidence[static_cast<std::size_t>(s) * S + p] = link_evidence(model, s, p);
  const auto link = [&](int s, int p) { return evidence[static_cast<std::size_t>(s) * S + p]; };
  for (int s = 0; s < S; ++s) {
    // link(t, s) scores t following s, so the successors of s are the t with the lowest such
    // value.
    best_k(
        s, S, K, [&](int t) { return link(t, s); }, order,
        &candidates.successors[static_cast<std::size_t>(s) * K]);
    best_k(
        s, S, K, [&](int p) { return link(s, p); }, order,
        &candidates.predecessors[static_cast<std::size_t>(s) * K]);
  }
  return candidates;
}
