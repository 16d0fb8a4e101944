#include "grouping/strip_chains.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/experiment_pattern.h"
#include "model/grouping.h"

namespace {

// What a link between two strips that read their shared pair alike (both own, both i-1) costs,
// in nats: about what the heights of a strip say for its reading (an i-1 CA as strong as the
// own one is common enough, two links broken are not).
constexpr double broken_link_cost = 3.0;
// Chains longer than this are left as they are (every choice of turned strips is tried).
constexpr std::size_t max_chain = 12;
// A pair's nearest match in another strip links the two strips when the next one lies this
// share of tol_c farther (and the match's nearest is the pair).
constexpr double margin_share = 0.5;

// One strip's CA and CB, own or i-1, as its labels give them (NaN where not labelled).
struct CarbonPair {
  int root = 0;
  bool own = true;
  double ca = std::nan("");
  double cb = std::nan("");
};

// Whether the aliphatic own and i-1 carbons are told by heights only: a spectrum shows the own
// CA and none shows the i-1 CA without it.
bool heights_only(const StripContext& context) {
  bool own = false, previous_alone = false;
  for (Experiment experiment : context.experiments) {
    own = own || observed_chance(experiment, CarbonLabel::ca) > 0.0;
    previous_alone = previous_alone || (observed_chance(experiment, CarbonLabel::ca) == 0.0 &&
                                        observed_chance(experiment, CarbonLabel::ca_prev) > 0.0);
  }
  return own && !previous_alone;
}

// The mean position of the peaks of root labelled label, NaN when none is.
double labelled_mean(const GroupingState& state, const Root& root, const StripLabelling& labels,
                     CarbonLabel label) {
  double sum = 0.0, count = 0.0;
  for (std::size_t i = 0; i < root.strip.size(); ++i)
    if (labels.labels[i] == label) {
      sum += state.spectra[root.strip[i].spectrum].peaks[root.strip[i].peak].c;
      count += 1.0;
    }
  return count > 0.0 ? sum / count : std::nan("");
}

// How far apart two pairs are as one residue's CA and CB: the larger difference of their CAs
// and CBs, a CA alone counting half the tolerance more (it says less); infinite beyond tol.
double pair_distance(const CarbonPair& a, const CarbonPair& b, double tol) {
  const double ca = std::fabs(a.ca - b.ca);
  const double d =
      std::isnan(a.cb) || std::isnan(b.cb) ? ca + 0.5 * tol : std::max(ca, std::fabs(a.cb - b.cb));
  return d <= tol ? d : std::numeric_limits<double>::infinity();
}

SwappedStrip swapped(const GroupingState& state, const Root& root, const StripLabelling& labels) {
  std::vector<StripPeak> peaks;
  for (const PeakRef& ref : root.strip) {
    const SpectrumPeak& peak = state.spectra[ref.spectrum].peaks[ref.peak];
    peaks.push_back({ref.spectrum, peak.c, peak.height});
  }
  return swapped_strip(peaks, labels.labels, state.context);
}

}  // namespace

void align_strips_across(const GroupingState& state, std::vector<StripLabelling>& labels) {
  if (!heights_only(state.context)) return;
  std::vector<CarbonPair> pairs;
  for (std::size_t r = 0; r < state.roots.size(); ++r) {
    const Root& root = state.roots[r];
    if (!is_backbone(root.flags)) continue;
    for (bool own : {true, false}) {
      CarbonPair pair;
      pair.root = static_cast<int>(r);
      pair.own = own;
      pair.ca = labelled_mean(state, root, labels[r], own ? CarbonLabel::ca : CarbonLabel::ca_prev);
      pair.cb = labelled_mean(state, root, labels[r], own ? CarbonLabel::cb : CarbonLabel::cb_prev);
      if (!std::isnan(pair.ca)) pairs.push_back(pair);
    }
  }
  // Each pair's nearest in another strip, and how near the next one comes.
  const double tol = state.context.params.tol_c;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<int> match(pairs.size(), -1);
  std::vector<double> nearest(pairs.size(), inf), next(pairs.size(), inf);
  for (std::size_t a = 0; a < pairs.size(); ++a)
    for (std::size_t b = 0; b < pairs.size(); ++b) {
      if (pairs[a].root == pairs[b].root) continue;
      const double d = pair_distance(pairs[a], pairs[b], tol);
      if (d < nearest[a]) {
        next[a] = nearest[a];
        nearest[a] = d;
        match[a] = static_cast<int>(b);
      } else if (d < next[a]) {
        next[a] = d;
      }
    }
  const auto clear = [&](std::size_t a) {
    return match[a] >= 0 && next[a] - nearest[a] > margin_share * tol;
  };
  // Links between roots: turn[a] != turn[b] when the two strips call the pair both own or both
  // i-1 (one of them must turn), equal when they agree.
  struct Link {
    int other;
    bool differ;
  };
  std::vector<std::vector<Link>> links(state.roots.size());
  for (std::size_t a = 0; a < pairs.size(); ++a) {
    const int b = match[a];
    if (b < 0 || !clear(a) || !clear(b) || match[b] != static_cast<int>(a) ||
        static_cast<int>(a) > b)
      continue;
    const bool differ = pairs[a].own == pairs[b].own;
    links[pairs[a].root].push_back({pairs[b].root, differ});
    links[pairs[b].root].push_back({pairs[a].root, differ});
  }
  // Each chain (connected roots): every choice of strips to turn, the cheapest kept.
  std::vector<char> seen(state.roots.size(), 0);
  std::vector<int> place(state.roots.size(), -1);  // a root's index in its chain
  for (std::size_t start = 0; start < state.roots.size(); ++start) {
    if (seen[start] || links[start].empty()) continue;
    std::vector<int> chain{static_cast<int>(start)};
    seen[start] = 1;
    for (std::size_t k = 0; k < chain.size(); ++k)
      for (const Link& link : links[chain[k]])
        if (!seen[link.other]) {
          seen[link.other] = 1;
          chain.push_back(link.other);
        }
    if (chain.size() > max_chain) continue;
    std::vector<SwappedStrip> turned;
    for (std::size_t k = 0; k < chain.size(); ++k) {
      place[chain[k]] = static_cast<int>(k);
      turned.push_back(swapped(state, state.roots[chain[k]], labels[chain[k]]));
    }
    double best_cost = inf;
    unsigned best = 0;
    for (unsigned mask = 0; mask < (1u << chain.size()); ++mask) {
      double cost = 0.0;
      for (std::size_t k = 0; k < chain.size(); ++k) {
        if ((mask >> k) & 1u) cost += turned[k].extra_cost;
        for (const Link& link : links[chain[k]]) {
          const unsigned other = static_cast<unsigned>(place[link.other]);
          const bool differ = (((mask >> k) ^ (mask >> other)) & 1u) != 0;
          // Each link is met from both ends: half its cost each time.
          if (differ != link.differ) cost += 0.5 * broken_link_cost;
        }
      }
      if (cost < best_cost) {
        best_cost = cost;
        best = mask;
      }
    }
    for (std::size_t k = 0; k < chain.size(); ++k)
      if ((best >> k) & 1u) labels[chain[k]].labels = turned[k].labels;
  }
}
