#include "grouping/side_chains.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows of side-chain nitrogens and their protons, ppm, from the data bank's ranges of Asn
// ND2 and Gln NE2 (mean about 112.5, spread 1.5), Arg NE (about 85) and Trp NE1 (about 129,
// proton about 10.1).
constexpr double nh2_n_low = 104.0, nh2_n_high = 118.0;
constexpr double nh2_h_low = 6.3, nh2_h_high = 8.0;
constexpr double nh2_split_low = 0.35, nh2_split_high = 1.2;
constexpr double arg_n_low = 70.0, arg_n_high = 95.0;
constexpr double trp_h_low = 9.7, trp_n_low = 125.0, trp_n_high = 134.0;

bool in_nh2_window(const AmidePoint& at) {
  return at.n >= nh2_n_low && at.n <= nh2_n_high && at.h >= nh2_h_low && at.h <= nh2_h_high;
}

// The root that pairs best with root r as the other proton of an NH2, -1 when none does.
int nh2_partner(const GroupingState& state, int r) {
  const AmidePoint& at = state.roots[r].at;
  if (state.roots[r].spectrum < 0 || !in_nh2_window(at)) return -1;
  int best = -1;
  double best_dn = 0.0;
  for (std::size_t q = 0; q < state.roots.size(); ++q) {
    const AmidePoint& other = state.roots[q].at;
    if (static_cast<int>(q) == r || state.roots[q].spectrum < 0 || !in_nh2_window(other)) continue;
    const double dn = std::fabs(other.n - at.n), dh = std::fabs(other.h - at.h);
    if (dn > state.context.params.tol_n || dh < nh2_split_low || dh > nh2_split_high) continue;
    if (best < 0 || dn < best_dn) {
      best = static_cast<int>(q);
      best_dn = dn;
    }
  }
  return best;
}

bool has_own_ca(const StripLabelling& labelling) {
  return std::find(labelling.labels.begin(), labelling.labels.end(), CarbonLabel::ca) !=
         labelling.labels.end();
}

}  // namespace

void flag_side_chains(GroupingState& state, const std::vector<StripLabelling>& labels) {
  bool shows_own_ca = false;
  for (Experiment experiment : state.context.experiments)
    shows_own_ca =
        shows_own_ca || experiment == Experiment::hnca || experiment == Experiment::hncacb;
  const auto backbone = [&](int r) { return shows_own_ca && has_own_ca(labels[r]); };
  const int count = static_cast<int>(state.roots.size());
  std::vector<int> partner(count);
  for (int r = 0; r < count; ++r) partner[r] = nh2_partner(state, r);
  for (int r = 0; r < count; ++r) {
    const AmidePoint& at = state.roots[r].at;
    const int q = partner[r];
    const bool nh2 = q >= 0 && partner[q] == r && !backbone(r) && !backbone(q);
    const bool arg = at.n >= arg_n_low && at.n <= arg_n_high && !backbone(r);
    const bool trp = at.h >= trp_h_low && at.n >= trp_n_low && at.n <= trp_n_high && !backbone(r);
    if (nh2 || arg || trp) state.roots[r].flags |= flag_side_chain;
  }
}
