#include "grouping/strip_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "min_cost_matching.h"
#include "model/carbon_priors.h"
#include "model/experiment_pattern.h"

namespace {

// Clusters beyond this many (a strip crowded by artefacts) are noise without enumeration: the
// labellings of 8 clusters with 4 labels are 3,393, a strip of real peaks has at most 4 carbons.
constexpr int max_clusters = 8;
// A cost that no explanation takes (finite, as the matching needs).
constexpr double forbidden = 1e9;
// Chance that the own carbon's peak is stronger than the i-1 carbon's in one spectrum.
constexpr double own_stronger_chance = 0.8;
// Cost of an HNCACB peak whose sign is that of the other kind of carbon (a CA's sign on a
// peak labelled CB): rare in a list whose other peaks follow the convention.
constexpr double wrong_sign_cost = 6.0;
// Densities of a shift that is no carbon of the group: uniform over the aliphatic (10..80 ppm)
// and carbonyl (165..185 ppm) windows of the spectra.
constexpr double aliphatic_background = 1.0 / 70.0;
constexpr double carbonyl_background = 1.0 / 20.0;
// Smallest density a shift is given, so that an absurd shift has a large finite cost.
constexpr double density_floor = 1e-12;

constexpr CarbonLabel aliphatic_labels[] = {CarbonLabel::ca, CarbonLabel::cb, CarbonLabel::ca_prev,
                                            CarbonLabel::cb_prev};
constexpr CarbonLabel carbonyl_labels[] = {CarbonLabel::c, CarbonLabel::c_prev};

// Order in which a group's spectra start the clusters: those that show the most carbons first.
int spectrum_rank(Experiment experiment) {
  switch (experiment) {
    case Experiment::hncacb:
    case Experiment::hnco:
      return 0;
    case Experiment::hnca:
    case Experiment::hncaco:
      return 1;
    case Experiment::cbcaconh:
      return 2;
    default:
      return 3;
  }
}

// +1 when a peak can only be a CA, -1 only a CB, 0 when it could be either.
int peak_kind(const StripPeak& peak, const StripContext& context) {
  const Experiment experiment = context.experiments[peak.spectrum];
  if (experiment == Experiment::hnca || experiment == Experiment::hncoca) return 1;
  if (experiment == Experiment::hncacb && context.signs[peak.spectrum] != 0 &&
      std::isfinite(peak.height) && peak.height != 0.0)
    return (peak.height > 0 ? 1 : -1) * context.signs[peak.spectrum];
  return 0;
}

struct Cluster {
  std::vector<int> members;  // indices into the strip's peaks, one per spectrum
  double sum = 0.0;          // of their positions, ppm
  int kind = 0;              // as peak_kind, of the members that tell
  double mean() const { return sum / static_cast<double>(members.size()); }
};

// Groups the peaks of one carbon group into carbons: spectrum after spectrum (by rank), each
// spectrum's peaks matched to the clusters so far at least cost (squared deviation in units of
// the peak scatter), a peak that fits none starting a cluster of its own.
std::vector<Cluster> cluster_carbons(const std::vector<StripPeak>& peaks,
                                     const std::vector<int>& chosen,
                                     const StripContext& context) {
  std::vector<int> spectra;
  for (int i : chosen) spectra.push_back(peaks[i].spectrum);
  std::sort(spectra.begin(), spectra.end(), [&](int a, int b) {
    const int ra = spectrum_rank(context.experiments[a]);
    const int rb = spectrum_rank(context.experiments[b]);
    return ra != rb ? ra < rb : a < b;
  });
  spectra.erase(std::unique(spectra.begin(), spectra.end()), spectra.end());
  const double tol = context.params.tol_c;
  const double sd = tol / deviations_per_tolerance;
  const double new_cluster_cost = 0.5 * deviations_per_tolerance * deviations_per_tolerance;
  std::vector<Cluster> clusters;
  for (int spectrum : spectra) {
    std::vector<int> rows;
    for (int i : chosen)
      if (peaks[i].spectrum == spectrum) rows.push_back(i);
    const int m = static_cast<int>(rows.size());
    const int k = static_cast<int>(clusters.size());
    std::vector<double> cost(static_cast<std::size_t>(m) * (k + m), new_cluster_cost);
    for (int r = 0; r < m; ++r) {
      const StripPeak& peak = peaks[rows[r]];
      const int kind = peak_kind(peak, context);
      for (int j = 0; j < k; ++j) {
        const double d = peak.c - clusters[j].mean();
        const bool fits = std::fabs(d) <= tol && kind * clusters[j].kind >= 0;
        cost[r * (k + m) + j] = fits ? 0.5 * (d / sd) * (d / sd) : forbidden;
      }
    }
    const std::vector<int> match = solve_min_cost_matching(cost, m, k + m);
    for (int r = 0; r < m; ++r) {
      const StripPeak& peak = peaks[rows[r]];
      const int j = match[r];
      if (j >= k) clusters.emplace_back();
      Cluster& cluster = clusters[j >= k ? clusters.size() - 1 : j];
      cluster.members.push_back(rows[r]);
      cluster.sum += peak.c;
      if (cluster.kind == 0) cluster.kind = peak_kind(peak, context);
    }
  }
  return clusters;
}

double minus_log(double p) { return -std::log(std::max(p, density_floor)); }

// The enumeration of one group's labellings.
struct Labelling {
  const std::vector<StripPeak>& peaks;
  const StripContext& context;
  const std::vector<Cluster>& clusters;
  const CarbonLabel* labels;  // of the group
  int label_count;
  double background;
  std::vector<std::vector<double>> cluster_cost;  // [cluster][label of the group]
  std::vector<double> noise_cost;                 // per cluster
  std::vector<double> missing;                    // per label: missed by every spectrum
  std::vector<int> current, best;                 // label index per cluster, -1 for noise
  double best_cost = std::numeric_limits<double>::infinity();
};

// Cost of cluster j labelled labels[l]: the members' spectra showing it, the group's other
// spectra that could have and did not, its shift's density and the members' signs; forbidden
// when a member's spectrum never shows the label.
double label_cost(const Labelling& run, int j, int l) {
  const CarbonLabel label = run.labels[l];
  const Cluster& cluster = run.clusters[j];
  double cost = 0.0;
  std::vector<char> member_of(run.context.experiments.size(), 0);
  for (int i : cluster.members) {
    const StripPeak& peak = run.peaks[i];
    const Experiment experiment = run.context.experiments[peak.spectrum];
    const double chance = observed_chance(experiment, label);
    if (chance == 0.0) return forbidden;
    member_of[peak.spectrum] = 1;
    cost += minus_log(chance);
    const int sign = run.context.signs[peak.spectrum] * usual_sign(experiment, label);
    if (sign != 0 && std::isfinite(peak.height) && peak.height != 0.0 &&
        (peak.height > 0) != (sign > 0))
      cost += wrong_sign_cost;
  }
  for (std::size_t s = 0; s < run.context.experiments.size(); ++s)
    if (!member_of[s]) cost += minus_log(1.0 - observed_chance(run.context.experiments[s], label));
  cost += minus_log(carbon_density(label, cluster.mean()) / run.background);
  return cost;
}

// Cost of label missing from every spectrum of the input.
double missing_cost(const StripContext& context, CarbonLabel label) {
  double cost = 0.0;
  for (Experiment experiment : context.experiments)
    cost += minus_log(1.0 - observed_chance(experiment, label));
  return cost;
}

// The mean shift of the cluster labelled label in run.current, NaN when none is.
double labelled_shift(const Labelling& run, CarbonLabel label) {
  for (std::size_t j = 0; j < run.current.size(); ++j)
    if (run.current[j] >= 0 && run.labels[run.current[j]] == label)
      return run.clusters[j].mean();
  return std::nan("");
}

// The member of cluster j from spectrum s, -1 when it has none.
int member_from(const Labelling& run, int j, int s) {
  for (int i : run.clusters[j].members)
    if (run.peaks[i].spectrum == s) return i;
  return -1;
}

// Terms of a complete labelling that depend on several labels: missing labels (a CB missed
// beside a glycine's CA costs only the chance of no glycine), CBs beside a CA, and heights.
double joint_cost(const Labelling& run) {
  double cost = 0.0;
  std::vector<int> cluster_of(run.label_count, -1);
  for (std::size_t j = 0; j < run.current.size(); ++j)
    if (run.current[j] >= 0) cluster_of[run.current[j]] = static_cast<int>(j);
  for (int l = 0; l < run.label_count; ++l) {
    const CarbonLabel label = run.labels[l];
    const bool is_cb = own_label(label) == CarbonLabel::cb;
    if (!is_cb) {
      if (cluster_of[l] < 0) cost += run.missing[l];
      continue;
    }
    const CarbonLabel ca = is_previous(label) ? CarbonLabel::ca_prev : CarbonLabel::ca;
    const double glycine = glycine_chance(labelled_shift(run, ca), is_previous(label));
    if (cluster_of[l] >= 0)
      cost += minus_log(1.0 - glycine);
    else
      cost += minus_log(glycine +
                        (1.0 - glycine) * std::exp(-run.missing[l]));
  }
  // Own against i-1 of one carbon in one spectrum: the own peak is usually the stronger.
  for (int l = 0; l < run.label_count; ++l) {
    const CarbonLabel own = run.labels[l];
    if (is_previous(own)) continue;
    for (int p = 0; p < run.label_count; ++p) {
      if (!is_previous(run.labels[p]) || own_label(run.labels[p]) != own) continue;
      if (cluster_of[l] < 0 || cluster_of[p] < 0) continue;
      for (std::size_t s = 0; s < run.context.experiments.size(); ++s) {
        const int a = member_from(run, cluster_of[l], static_cast<int>(s));
        const int b = member_from(run, cluster_of[p], static_cast<int>(s));
        if (a < 0 || b < 0) continue;
        const double ha = run.peaks[a].height, hb = run.peaks[b].height;
        if (!std::isfinite(ha) || !std::isfinite(hb)) continue;
        cost += minus_log(std::fabs(ha) >= std::fabs(hb) ? own_stronger_chance
                                                          : 1.0 - own_stronger_chance);
      }
    }
  }
  return cost;
}

// Depth-first over the clusters, each taking a free label or noise.
// (No pruning on the cost so far: a shift's density term can be negative.)
void enumerate(Labelling& run, std::size_t j, unsigned used, double cost) {
  if (j == run.clusters.size()) {
    const double total = cost + joint_cost(run);
    if (total < run.best_cost) {
      run.best_cost = total;
      run.best = run.current;
    }
    return;
  }
  run.current[j] = -1;
  enumerate(run, j + 1, used, cost + run.noise_cost[j]);
  for (int l = 0; l < run.label_count; ++l) {
    if ((used >> l) & 1u || run.cluster_cost[j][l] >= forbidden) continue;
    run.current[j] = l;
    enumerate(run, j + 1, used | (1u << l), cost + run.cluster_cost[j][l]);
  }
  run.current[j] = -1;
}

// Labels the peaks chosen (all of one carbon group) into result; returns the group's cost.
double label_group(const std::vector<StripPeak>& peaks, const std::vector<int>& chosen,
                   const StripContext& context, CarbonGroup group, StripLabelling& result) {
  std::vector<Cluster> clusters = cluster_carbons(peaks, chosen, context);
  // A strip crowded by artefacts: the clusters with the fewest peaks are noise.
  std::stable_sort(clusters.begin(), clusters.end(), [](const Cluster& a, const Cluster& b) {
    return a.members.size() > b.members.size();
  });
  double cost = 0.0;
  while (clusters.size() > static_cast<std::size_t>(max_clusters)) {
    cost += noise_peak_cost * static_cast<double>(clusters.back().members.size());
    clusters.pop_back();
  }
  const bool aliphatic = group == CarbonGroup::aliphatic;
  Labelling run{peaks, context, clusters, aliphatic ? aliphatic_labels : carbonyl_labels,
                aliphatic ? 4 : 2, aliphatic ? aliphatic_background : carbonyl_background,
                {}, {}, {}, {}, {}};
  for (int l = 0; l < run.label_count; ++l)
    run.missing.push_back(missing_cost(context, run.labels[l]));
  for (std::size_t j = 0; j < clusters.size(); ++j) {
    run.cluster_cost.emplace_back();
    for (int l = 0; l < run.label_count; ++l)
      run.cluster_cost[j].push_back(label_cost(run, static_cast<int>(j), l));
    run.noise_cost.push_back(noise_peak_cost * static_cast<double>(clusters[j].members.size()));
  }
  run.current.assign(clusters.size(), -1);
  enumerate(run, 0, 0u, 0.0);
  for (std::size_t j = 0; j < clusters.size(); ++j)
    if (run.best[j] >= 0)
      for (int i : clusters[j].members) result.labels[i] = run.labels[run.best[j]];
  return cost + run.best_cost;
}

}  // namespace

StripLabelling label_strip(const std::vector<StripPeak>& peaks, const StripContext& context) {
  StripLabelling result;
  result.labels.assign(peaks.size(), CarbonLabel::noise);
  for (CarbonGroup group : {CarbonGroup::aliphatic, CarbonGroup::carbonyl}) {
    bool in_input = false;
    for (Experiment experiment : context.experiments)
      in_input = in_input || experiment_carbons(experiment) == group;
    if (!in_input) continue;
    std::vector<int> chosen;
    for (std::size_t i = 0; i < peaks.size(); ++i)
      if (experiment_carbons(context.experiments[peaks[i].spectrum]) == group)
        chosen.push_back(static_cast<int>(i));
    result.cost += label_group(peaks, chosen, context, group, result);
  }
  return result;
}
