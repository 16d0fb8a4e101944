/*
 * Gives each triple-resonance peak outside the root spectrum to an amide root. A peak within the
 * tolerances of exactly one root joins that root's strip, and a peak near none is returned as an
 * orphan. A peak near several becomes an Ambiguous entry that keeps at most max_candidate_roots
 * candidates. Roots that share such peaks are merged by union-find into clusters, and each
 * cluster's peaks are shared out so that the summed strip_labelling cost is least, with Sharing
 * memoising each root's cost per set of peaks. place_on_strip_centres needs filled strips: it
 * moves the roots and retries the orphans.
 */
#include "grouping/placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "random_stream.h"

namespace {

// A peak within the tolerances of two or more roots.
struct Ambiguous {
  PeakRef ref;
  std::vector<int> roots;  // within its tolerances, ascending
};

double scaled_distance(const GroupingState& state, const PeakRef& ref, int root) {
  const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
  const AmidePoint& at = state.roots[root].at;
  const double dh = (peak.h - at.h) / state.context.params.tol_h;
  const double dn = (peak.n - at.n) / state.context.params.tol_n;
  return dh * dh + dn * dn;
}

// The max_candidate_roots of roots nearest to the peak ref (scaled by the tolerances), in
// ascending index order.
std::vector<int> nearest_roots(const GroupingState& state, const PeakRef& ref,
                               std::vector<int> roots) {
  // With this many candidates or fewer, all are kept unchanged.
  if (roots.size() <= max_candidate_roots) return roots;
  // The stable sort keeps ascending index order among equal distances, so a tie keeps the
  // lower-indexed root.
  std::stable_sort(roots.begin(), roots.end(), [&](int a, int b) {
    return scaled_distance(state, ref, a) < scaled_distance(state, ref, b);
  });
  roots.resize(max_candidate_roots);
  // Sorting back to ascending order makes roots[0] the lowest index, which the clustering joins on
  // and the odometer starts from.
  std::sort(roots.begin(), roots.end());
  return roots;
}

// Needs a non-empty roots list. Returns the first root with the least distance; because the list
// is ascending, a tie goes to the lowest index.
int nearest(const GroupingState& state, const Ambiguous& a) {
  int best = a.roots[0];
  for (int r : a.roots)
    if (scaled_distance(state, a.ref, r) < scaled_distance(state, a.ref, best)) best = r;
  return best;
}

// Union-find lookup with path halving: each step points x at its grandparent, which keeps later
// lookups short.
int find(std::vector<int>& parent, int x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

// One cluster of roots and the peaks they may share.
struct Sharing {
  GroupingState& state;
  std::vector<int> roots;                                // of the cluster, ascending
  std::vector<Ambiguous> peaks;                          // shared out
  // The keys are ascending indices into peaks, so the same set of peaks hits the same entry
  // whatever choice produced it.
  std::vector<std::map<std::vector<int>, double>> memo;  // per root: its shared peaks -> cost

  // Cost of root roots[k] with the shared peaks that choice gives it.
  double root_cost(std::size_t k, const std::vector<int>& choice) {
    std::vector<int> mine;
    for (std::size_t a = 0; a < peaks.size(); ++a)
      if (choice[a] == roots[k]) mine.push_back(static_cast<int>(a));
    auto found = memo[k].find(mine);
    if (found != memo[k].end()) return found->second;
    const Root& root = state.roots[roots[k]];
    std::vector<PeakRef> strip = root.strip;
    for (int a : mine) strip.push_back(peaks[a].ref);
    // Labels the root's own unambiguous strip plus these shared peaks; a root's cost depends only
    // on its own peaks, so the costs add.
    const double cost = strip_labelling(state, root.at, strip).cost;
    memo[k].emplace(std::move(mine), cost);
    return cost;
  }

  double total(const std::vector<int>& choice) {
    double sum = 0.0;
    for (std::size_t k = 0; k < roots.size(); ++k) sum += root_cost(k, choice);
    return sum;
  }
};

// Every way of sharing out the peaks, odometer order; the first of the cheapest.
std::vector<int> share_exhaustively(Sharing& sharing) {
  // digit[a] indexes peaks[a].roots, and digit 0 turns fastest. Two peaks with 2 and 3 candidates
  // give 6 choices.
  const std::size_t m = sharing.peaks.size();
  std::vector<std::size_t> digit(m, 0);
  std::vector<int> choice(m), best;
  double best_cost = std::numeric_limits<double>::infinity();
  while (true) {
    for (std::size_t a = 0; a < m; ++a) choice[a] = sharing.peaks[a].roots[digit[a]];
    const double cost = sharing.total(choice);
    // The strict comparison keeps the first of several equally cheap choices.
    if (cost < best_cost) {
      best_cost = cost;
      best = choice;
    }
    std::size_t a = 0;
    while (a < m && ++digit[a] == sharing.peaks[a].roots.size()) digit[a++] = 0;
    // The carry ran past the last digit, so every combination has been visited.
    if (a == m) break;
  }
  return best;
}

// Whether peak a may go to root r.
bool may_take(const Sharing& sharing, std::size_t a, int r) {
  const std::vector<int>& roots = sharing.peaks[a].roots;
  return std::find(roots.begin(), roots.end(), r) != roots.end();
}

// Whether two shared peaks may move as a pair: two peaks of one list (a CA and its CB, or two
// amides' peaks of one carbon, change roots only together), or peaks of one carbon (within
// tol_c) in two lists.
bool related(const Sharing& sharing, std::size_t a, std::size_t b) {
  const PeakRef& x = sharing.peaks[a].ref;
  const PeakRef& y = sharing.peaks[b].ref;
  // Two peaks of one spectrum always count as related.
  if (x.spectrum == y.spectrum) return true;
  const double cx = sharing.state.spectra[x.spectrum].peaks[x.peak].c;
  const double cy = sharing.state.spectra[y.spectrum].peaks[y.peak].c;
  return std::fabs(cx - cy) <= sharing.state.context.params.tol_c;
}

// Moves single peaks to the root that lowers the cluster's cost most, and then related pairs
// (two at one root moved together to another, or two at different roots swapped), until no
// move lowers it.
double descend(Sharing& sharing, std::vector<int>& choice) {
  double cost = sharing.total(choice);
  const std::size_t m = sharing.peaks.size();
  const auto try_choice = [&](std::vector<int>& trial_choice) {
    const double trial = sharing.total(trial_choice);
    // The 1e-9 margin stops rounding noise from being taken as a gain, which could otherwise make
    // the descent loop forever.
    if (trial < cost - 1e-9) {
      cost = trial;
      choice = trial_choice;
      return true;
    }
    return false;
  };
  for (bool moved = true; moved;) {
    moved = false;
    for (std::size_t a = 0; a < m; ++a)
      for (int r : sharing.peaks[a].roots) {
        if (r == choice[a]) continue;
        std::vector<int> trial = choice;
        trial[a] = r;
        // try_choice is evaluated before the ||, so it always runs. An accepted move updates
        // choice, and later trials start from it.
        moved = try_choice(trial) || moved;
      }
    // Pair moves are tried only when no single move helps and the cluster has at most
    // max_paired_peaks peaks.
    if (moved || m > max_paired_peaks) continue;
    for (std::size_t a = 0; a < m; ++a)
      for (std::size_t b = a + 1; b < m; ++b) {
        if (!related(sharing, a, b)) continue;
        if (choice[a] != choice[b]) {
          // Swap.
          if (!may_take(sharing, a, choice[b]) || !may_take(sharing, b, choice[a])) continue;
          std::vector<int> trial = choice;
          std::swap(trial[a], trial[b]);
          moved = try_choice(trial) || moved;
          continue;
        }
        // Both peaks sit at one root, so they move together to a root that both may take.
        for (int r : sharing.peaks[a].roots) {
          if (r == choice[a] || !may_take(sharing, b, r)) continue;
          std::vector<int> trial = choice;
          trial[a] = trial[b] = r;
          moved = try_choice(trial) || moved;
        }
      }
  }
  return cost;
}

std::vector<int> share_by_descent(Sharing& sharing, RandomStream& stream) {
  std::vector<int> best(sharing.peaks.size());
  for (std::size_t a = 0; a < sharing.peaks.size(); ++a)
    best[a] = nearest(sharing.state, sharing.peaks[a]);
  double best_cost = descend(sharing, best);
  // Random restarts are made only for clusters small enough to also get pair moves.
  const int starts = sharing.peaks.size() <= max_paired_peaks ? random_starts : 0;
  for (int start = 0; start < starts; ++start) {
    std::vector<int> choice(sharing.peaks.size());
    for (std::size_t a = 0; a < sharing.peaks.size(); ++a) {
      const std::vector<int>& roots = sharing.peaks[a].roots;
      choice[a] = roots[random_below(stream, roots.size())];
    }
    const double cost = descend(sharing, choice);
    // The descent from the nearest roots is kept unless a restart is strictly cheaper.
    if (cost < best_cost - 1e-9) {
      best_cost = cost;
      best = choice;
    }
  }
  return best;
}

// Product of the candidate counts. It returns as soon as the limit is passed, which keeps the long
// from overflowing. Four peaks with 4 candidates each give exactly 256 and are searched
// exhaustively; a fifth peak with 2 candidates gives 512 and goes to descent.
long sharings(const std::vector<Ambiguous>& peaks) {
  long ways = 1;
  for (const Ambiguous& a : peaks) {
    ways *= static_cast<long>(a.roots.size());
    if (ways > max_exhaustive_sharings) return ways;
  }
  return ways;
}

}  // namespace

std::vector<PeakRef> place_peaks(GroupingState& state, bool nearest_only) {
  std::vector<AmidePoint> points;
  for (const Root& root : state.roots) points.push_back(root.at);
  // The index holds the roots at their current positions; the root indices it returns index
  // state.roots.
  const AmideIndex index = index_amides(points);
  const GroupingParams& params = state.context.params;
  std::vector<PeakRef> orphans;
  std::vector<Ambiguous> ambiguous;
  for (std::size_t s = 0; s < state.spectra.size(); ++s) {
    // Peaks of the root spectrum are the roots themselves.
    if (static_cast<int>(s) == state.root_spectrum) continue;
    const std::vector<SpectrumPeak>& peaks = state.spectra[s].peaks;
    for (std::size_t p = 0; p < peaks.size(); ++p) {
      const PeakRef ref{static_cast<int>(s), static_cast<int>(p)};
      std::vector<int> near =
          amides_near(index, peaks[p].h, peaks[p].n, params.tol_h, params.tol_n);
      if (near.empty())
        orphans.push_back(ref);
      else if (near.size() == 1)
        state.roots[near[0]].strip.push_back(ref);
      else
        ambiguous.push_back({ref, nearest_roots(state, ref, std::move(near))});
    }
  }
  if (nearest_only) {
    for (const Ambiguous& a : ambiguous) state.roots[nearest(state, a)].strip.push_back(a.ref);
    return orphans;
  }
  // Clusters: roots joined by the peaks they may share.
  std::vector<int> parent(state.roots.size());
  // Each root starts as its own cluster.
  std::iota(parent.begin(), parent.end(), 0);
  for (const Ambiguous& a : ambiguous)
    for (int r : a.roots) parent[find(parent, r)] = find(parent, a.roots[0]);
  // The map is ordered by representative, so clusters are processed, and random numbers drawn, in
  // the same order on every run.
  std::map<int, std::vector<Ambiguous>> by_cluster;  // by the cluster's representative root
  for (const Ambiguous& a : ambiguous) by_cluster[find(parent, a.roots[0])].push_back(a);
  // A seeded stream makes the random starts repeatable.
  RandomStream stream = random_stream(params.seed);
  for (auto& [representative, peaks] : by_cluster) {
    Sharing sharing{state, {}, std::move(peaks), {}};
    for (std::size_t r = 0; r < state.roots.size(); ++r)
      if (find(parent, static_cast<int>(r)) == representative) {
        sharing.roots.push_back(static_cast<int>(r));
        // Only roots that share some peak end up in a cluster here, so a root with no ambiguous
        // peaks is not flagged.
        state.roots[r].flags |= flag_overlap;
      }
    sharing.memo.resize(sharing.roots.size());
    std::vector<int> choice;
    // Too many peaks for a search: each peak goes to its nearest root.
    if (sharing.peaks.size() > max_shared_peaks) {
      for (const Ambiguous& a : sharing.peaks) choice.push_back(nearest(state, a));
    } else {
      choice = sharings(sharing.peaks) <= max_exhaustive_sharings
                   ? share_exhaustively(sharing)
                   : share_by_descent(sharing, stream);
    }
    // Shared peaks are appended after each root's unambiguous ones.
    for (std::size_t a = 0; a < sharing.peaks.size(); ++a)
      state.roots[choice[a]].strip.push_back(sharing.peaks[a].ref);
  }
  return orphans;
}

std::vector<PeakRef> place_on_strip_centres(GroupingState& state,
                                            const std::vector<PeakRef>& orphans) {
  for (Root& root : state.roots) {
    // Skips roots without their own HSQC peak (spectrum < 0) and roots with empty strips.
    if (root.spectrum < 0 || root.strip.empty()) continue;
    const SpectrumPeak& own = state.spectra[root.spectrum].peaks[root.peak];
    const StripLabelling labelling = strip_labelling(state, root.at, root.strip);
    // The root's own peak counts as one sample. With own h = 8.00 and labelled peaks at 8.03 and
    // 8.06, the mean is 8.03.
    double h = own.h, n = own.n, count = 1.0;
    for (std::size_t i = 0; i < root.strip.size(); ++i) {
      // Peaks labelled noise do not move the centre.
      if (labelling.labels[i] == CarbonLabel::noise) continue;
      h += state.spectra[root.strip[i].spectrum].peaks[root.strip[i].peak].h;
      n += state.spectra[root.strip[i].spectrum].peaks[root.strip[i].peak].n;
      count += 1.0;
    }
    root.at = {h / count, n / count};
  }
  std::vector<AmidePoint> points;
  for (const Root& root : state.roots) points.push_back(root.at);
  // The index is rebuilt because the roots have moved.
  const AmideIndex index = index_amides(points);
  const GroupingParams& params = state.context.params;
  std::vector<PeakRef> left;
  for (const PeakRef& ref : orphans) {
    const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
    const std::vector<int> near = amides_near(index, peak.h, peak.n, params.tol_h, params.tol_n);
    if (near.empty()) {
      left.push_back(ref);
      continue;
    }
    // Of the roots now within the tolerances, the orphan goes to the nearest.
    state.roots[nearest(state, Ambiguous{ref, near})].strip.push_back(ref);
  }
  return left;
}
