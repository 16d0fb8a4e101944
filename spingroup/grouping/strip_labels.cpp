#include "grouping/strip_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "grouping/carbon_clusters.h"
#include "model/carbon_priors.h"
#include "model/experiment_pattern.h"

namespace {

// Clusters beyond this many (a strip crowded by artefacts) are noise without enumeration: the
// labellings of 8 clusters with 4 labels are 3,393, a strip of real peaks has at most 4 carbons.
constexpr int max_clusters = 8;
// A cost that no explanation takes.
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
// Smallest density or chance a term is given, so that an absurd shift has a large finite cost.
constexpr double density_floor = 1e-12;

constexpr CarbonLabel aliphatic_labels[] = {CarbonLabel::ca, CarbonLabel::cb, CarbonLabel::ca_prev,
                                            CarbonLabel::cb_prev};
constexpr CarbonLabel carbonyl_labels[] = {CarbonLabel::c, CarbonLabel::c_prev};

double minus_log(double p) { return -std::log(std::max(p, density_floor)); }

// Densities of a peak's height relative to the strongest peak of its spectrum in the strip
// (0..1]: log-normal around the label's typical height (model/experiment_pattern.h), or for
// noise around a tenth, each with a flat share, as real heights scatter and the strongest peak
// of a strip may be missing.
constexpr double height_spread = 0.4;        // of the natural log of a relative height
constexpr double noise_height = 0.12;        // typical height of an artefact, relative
constexpr double noise_height_spread = 0.7;  // of its natural log
constexpr double flat_height_share = 0.15;

double log_normal_height(double r, double typical, double spread) {
  const double z = (std::log(r) - std::log(typical)) / spread;
  return (1.0 - flat_height_share) * std::exp(-0.5 * z * z) / (r * spread * std::sqrt(2.0 * M_PI)) +
         flat_height_share;
}

double noise_height_density(double r) {
  return log_normal_height(r, noise_height, noise_height_spread);
}

CarbonLabel previous_label(CarbonLabel own) {
  return own == CarbonLabel::ca   ? CarbonLabel::ca_prev
         : own == CarbonLabel::cb ? CarbonLabel::cb_prev
                                  : CarbonLabel::c_prev;
}

// What one cluster costs on its own, whatever the other clusters: kept across the clusterings
// of a strip, which share most of their clusters.
struct ClusterTerms {
  TypeDensities shift;              // its mean's densities under each residue type
  std::vector<double> label_costs;  // per label of the group (label_cost)
  double noise = 0.0;               // as noise (noise_cost)
  double glycine[2] = {0.0, 0.0};   // chance its mean is a glycine's CA: own, i-1
};

// One carbon group's labelling problem for one clustering.
struct Labelling {
  const std::vector<StripPeak>& peaks;
  const StripContext& context;
  const std::vector<double>& strongest;  // for each spectrum: largest |height| in the strip, or 0
  const Clustering& clusters;
  std::map<std::vector<int>, ClusterTerms>& known;  // clusters met so far in the strip
  const CarbonLabel* labels;                        // of the group
  int label_count = 0;
  double background = 1.0;
  std::vector<const TypeDensities*> shifts;          // per cluster: its mean's densities
  std::vector<const ClusterTerms*> terms;            // per cluster
  std::vector<std::vector<double>> cluster_cost;     // [cluster][label of the group]
  std::vector<double> noise_cost;                    // per cluster
  std::vector<double> missing;                       // per label: missed by every spectrum
  std::vector<int> ca_of_cb;                         // per label: for CB and CB-1 the index of
                                                     // CA and CA-1, else -1
  std::vector<int> previous_of;                      // per own label: index of its i-1 label
  std::vector<double> cb_cost[2][2];                 // [i-1][CB seen] per CA cluster (and one
                                                     // more for no CA): the glycine terms
  std::vector<std::vector<double>> cb_beside_ca[2];  // [i-1][CA cluster][CB cluster]: the CB's
                                                     // density given the CA, replacing its own
  std::vector<std::vector<double>> height_cost;      // [own cluster][i-1 cluster]: their heights
  std::vector<double> lower_bound;                   // per cluster: least cost of those from it on
  std::vector<int> current, best;                    // label index per cluster, -1 for noise
  double best_cost = std::numeric_limits<double>::infinity();
};

int label_index(const Labelling& run, CarbonLabel label) {
  for (int l = 0; l < run.label_count; ++l)
    if (run.labels[l] == label) return l;
  return -1;
}

// The height of peak i relative to the strongest of its spectrum in the strip; NaN when
// heights are not given.
double relative_height(const Labelling& run, int i) {
  const StripPeak& peak = run.peaks[i];
  const double strongest = run.strongest[peak.spectrum];
  if (!std::isfinite(peak.height) || !(strongest > 0.0)) return std::nan("");
  return std::fabs(peak.height) / strongest;
}

// The density of a real peak's relative height r as label's peak in experiment.
double real_height_density(Experiment experiment, CarbonLabel label, double r) {
  return log_normal_height(r, typical_height(experiment, label), height_spread);
}

// The members of a cluster as copies of one shift, against as many background peaks: each
// copy beyond the first has the density of the peak scatter (a third of tol_c) around their
// mean instead of the background's, a large gain when they agree (two spectra rarely show two
// carbons within a tenth of a ppm by chance), lost as they spread.
double agreement_cost(const Labelling& run, const CarbonCluster& cluster) {
  const double sd = run.context.params.tol_c / deviations_per_tolerance;
  const double m = static_cast<double>(cluster.members.size());
  const double mean = cluster.mean();
  double squares = 0.0;
  for (int i : cluster.members) squares += (run.peaks[i].c - mean) * (run.peaks[i].c - mean);
  // The integral over the carbon's shift of m normal densities, up to the prior at the mean.
  return 0.5 * squares / (sd * sd) + (m - 1.0) * std::log(sd * std::sqrt(2.0 * M_PI)) +
         0.5 * std::log(m) + (m - 1.0) * std::log(run.background);
}

// Cost of cluster j labelled labels[l]: the members' spectra showing it, the group's other
// spectra that could have and did not, its shift's density, the members' signs and heights;
// forbidden when a member's spectrum never shows the label.
double label_cost(const Labelling& run, int j, int l) {
  const CarbonLabel label = run.labels[l];
  const CarbonCluster& cluster = run.clusters[j];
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
    const double r = relative_height(run, i);
    if (!std::isnan(r)) cost += minus_log(real_height_density(experiment, label, r));
  }
  for (std::size_t s = 0; s < run.context.experiments.size(); ++s)
    if (!member_of[s]) cost += minus_log(1.0 - observed_chance(run.context.experiments[s], label));
  cost += minus_log(carbon_density(label, *run.shifts[j]) / run.background);
  return cost + agreement_cost(run, cluster);
}

double noise_cost(const Labelling& run, int j) {
  double cost = 0.0;
  for (int i : run.clusters[j].members) {
    cost += noise_peak_cost;
    const double r = relative_height(run, i);
    if (!std::isnan(r)) cost += minus_log(noise_height_density(r));
  }
  return cost;
}

// Chance that a carbon a residue has gives no peak in any spectrum: a peak beneath another, a
// carbon broadened away; besides the spectra's own misses.
constexpr double unseen_chance = 0.05;

double missing_cost(const StripContext& context, CarbonLabel label) {
  double missed = 1.0;
  for (Experiment experiment : context.experiments)
    missed *= 1.0 - observed_chance(experiment, label);
  return minus_log(unseen_chance + (1.0 - unseen_chance) * missed);
}

// The member of cluster j from spectrum s, -1 when it has none.
int member_from(const Labelling& run, int j, int s) {
  for (int i : run.clusters[j].members)
    if (run.peaks[i].spectrum == s) return i;
  return -1;
}

// Cost of own cluster a and i-1 cluster b of one carbon in the spectra that show both with
// heights: the own peak is usually the stronger.
double pair_height_cost(const Labelling& run, int a, int b) {
  double cost = 0.0;
  for (std::size_t s = 0; s < run.context.experiments.size(); ++s) {
    const int x = member_from(run, a, static_cast<int>(s));
    const int y = member_from(run, b, static_cast<int>(s));
    if (x < 0 || y < 0) continue;
    const double hx = run.peaks[x].height, hy = run.peaks[y].height;
    if (!std::isfinite(hx) || !std::isfinite(hy)) continue;
    cost +=
        minus_log(std::fabs(hx) >= std::fabs(hy) ? own_stronger_chance : 1.0 - own_stronger_chance);
  }
  return cost;
}

// Terms of a complete labelling that depend on several labels: missing labels (a CB missed
// beside a glycine's CA costs only the chance of no glycine), a CB's shift given its CA, and
// heights; every term a table look-up (prepared by prepare).
double joint_cost(const Labelling& run) {
  double cost = 0.0;
  int cluster_of[4] = {-1, -1, -1, -1};
  for (std::size_t j = 0; j < run.current.size(); ++j)
    if (run.current[j] >= 0) cluster_of[run.current[j]] = static_cast<int>(j);
  for (int l = 0; l < run.label_count; ++l) {
    const int ca = run.ca_of_cb[l];
    if (ca < 0) {
      if (cluster_of[l] < 0) cost += run.missing[l];
      continue;
    }
    const bool previous = is_previous(run.labels[l]);
    // Index clusters.size() of the CB tables: no CA seen.
    const std::size_t where = cluster_of[ca] < 0 ? run.clusters.size() : cluster_of[ca];
    cost += run.cb_cost[previous][cluster_of[l] >= 0][where];
    if (cluster_of[l] >= 0 && cluster_of[ca] >= 0)
      cost += run.cb_beside_ca[previous][cluster_of[ca]][cluster_of[l]];
  }
  for (int l = 0; l < run.label_count; ++l) {
    const int p = run.previous_of[l];
    if (p >= 0 && cluster_of[l] >= 0 && cluster_of[p] >= 0)
      cost += run.height_cost[cluster_of[l]][cluster_of[p]];
  }
  return cost;
}

// Depth-first over the clusters, each taking a free label or noise; the joint terms are never
// negative, so the least costs of the clusters left bound the branch.
void enumerate(Labelling& run, std::size_t j, unsigned used, double cost) {
  if (cost + run.lower_bound[j] >= run.best_cost) return;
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

// Fills run's tables for its clusters.
void prepare(Labelling& run) {
  const std::size_t n = run.clusters.size();
  for (int l = 0; l < run.label_count; ++l)
    run.missing.push_back(missing_cost(run.context, run.labels[l]));
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<int> key = run.clusters[j].members;
    std::sort(key.begin(), key.end());
    auto found = run.known.find(key);
    if (found == run.known.end()) {
      found = run.known.emplace(std::move(key), ClusterTerms()).first;
      ClusterTerms& terms = found->second;
      terms.shift = type_densities(run.clusters[j].mean());
      run.shifts.push_back(&terms.shift);
      for (int l = 0; l < run.label_count; ++l)
        terms.label_costs.push_back(label_cost(run, static_cast<int>(j), l));
      terms.noise = noise_cost(run, static_cast<int>(j));
      for (int previous = 0; previous < 2; ++previous)
        terms.glycine[previous] = glycine_chance(&terms.shift, previous);
    } else {
      run.shifts.push_back(&found->second.shift);
    }
    run.terms.push_back(&found->second);
    run.cluster_cost.push_back(found->second.label_costs);
    run.noise_cost.push_back(found->second.noise);
  }
  for (int l = 0; l < run.label_count; ++l) {
    const CarbonLabel label = run.labels[l];
    const bool is_cb = own_label(label) == CarbonLabel::cb;
    run.ca_of_cb.push_back(
        is_cb ? label_index(run, is_previous(label) ? CarbonLabel::ca_prev : CarbonLabel::ca) : -1);
    run.previous_of.push_back(is_previous(label) ? -1 : label_index(run, previous_label(label)));
  }
  for (int previous = 0; previous < 2; ++previous) {
    const CarbonLabel cb = previous ? CarbonLabel::cb_prev : CarbonLabel::cb;
    const int l = label_index(run, cb);
    if (l < 0) continue;
    for (std::size_t j = 0; j <= n; ++j) {
      const double glycine =
          j < n ? run.terms[j]->glycine[previous] : glycine_chance(nullptr, previous);
      run.cb_cost[previous][1].push_back(minus_log(1.0 - glycine));
      run.cb_cost[previous][0].push_back(
          minus_log(glycine + (1.0 - glycine) * std::exp(-run.missing[l])));
    }
    // A CB beside a CA: its density given the CA in place of its density alone.
    run.cb_beside_ca[previous].assign(n, std::vector<double>(n, 0.0));
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b) {
        if (a == b) continue;
        run.cb_beside_ca[previous][a][b] =
            minus_log(cb_density_given_ca(*run.shifts[a], *run.shifts[b], previous)) -
            minus_log(carbon_density(cb, *run.shifts[b]));
      }
  }
  for (std::size_t j = 0; j < n; ++j) {
    run.height_cost.emplace_back();
    for (std::size_t k = 0; k < n; ++k)
      run.height_cost[j].push_back(
          j == k ? 0.0 : pair_height_cost(run, static_cast<int>(j), static_cast<int>(k)));
  }
  run.lower_bound.assign(n + 1, 0.0);
  for (std::size_t j = n; j-- > 0;) {
    double least = run.noise_cost[j];
    for (double c : run.cluster_cost[j]) least = std::min(least, c);
    // The CB-given-CA term can be negative: it lowers the bound by its smallest value.
    double lowest = 0.0;
    for (int previous = 0; previous < 2; ++previous)
      for (const std::vector<double>& row : run.cb_beside_ca[previous])
        lowest = std::min(lowest, row[j]);
    least += lowest;
    run.lower_bound[j] = run.lower_bound[j + 1] + least;
  }
}

// The cheapest labelling of one clustering of a carbon group: its cost, and each cluster's
// label index (-1 noise) in best.
double label_clustering(Labelling& run) {
  prepare(run);
  run.current.assign(run.clusters.size(), -1);
  run.best.assign(run.clusters.size(), -1);
  enumerate(run, 0, 0u, 0.0);
  return run.best_cost;
}

// Labels the peaks chosen (all of one carbon group) into result; returns the group's cost.
double label_group(const std::vector<StripPeak>& peaks, const std::vector<int>& chosen,
                   const StripContext& context, const std::vector<double>& strongest,
                   CarbonGroup group, StripLabelling& result) {
  const bool aliphatic = group == CarbonGroup::aliphatic;
  const CarbonLabel* labels = aliphatic ? aliphatic_labels : carbonyl_labels;
  const int label_count = aliphatic ? 4 : 2;
  const double background = aliphatic ? aliphatic_background : carbonyl_background;
  std::map<std::vector<int>, ClusterTerms> known;
  // A strip crowded by artefacts: beyond max_clusters, those with the fewest peaks are noise.
  const auto evaluate = [&](Clustering clusters, std::vector<int>& best, Clustering& kept) {
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const CarbonCluster& a, const CarbonCluster& b) {
                       return a.members.size() > b.members.size();
                     });
    double extra = 0.0;
    while (clusters.size() > static_cast<std::size_t>(max_clusters)) {
      extra += noise_peak_cost * static_cast<double>(clusters.back().members.size());
      clusters.pop_back();
    }
    // best_cost keeps its initial infinity.
    Labelling run{peaks,      context, strongest, clusters, known, labels, label_count,
                  background, {},      {},        {},       {},    {},     {},
                  {},         {},      {},        {},       {},    {},     {}};
    const double cost = label_clustering(run) + extra;
    best = run.best;
    kept = std::move(clusters);
    return cost;
  };
  Clustering clusters;
  std::vector<int> best;
  double cost = evaluate(cluster_carbons(peaks, chosen, context), best, clusters);
  for (int round = 0; round < max_clustering_rounds; ++round) {
    double best_move = cost;
    Clustering best_clusters;
    std::vector<int> best_labels;
    for (Clustering& move : clustering_moves(clusters, peaks, context)) {
      std::vector<int> labels_of;
      Clustering kept;
      const double trial = evaluate(std::move(move), labels_of, kept);
      if (trial < best_move - 1e-9) {
        best_move = trial;
        best_clusters = std::move(kept);
        best_labels = std::move(labels_of);
      }
    }
    if (best_clusters.empty()) break;
    cost = best_move;
    clusters = std::move(best_clusters);
    best = std::move(best_labels);
  }
  for (std::size_t j = 0; j < clusters.size(); ++j)
    if (best[j] >= 0)
      for (int i : clusters[j].members) result.labels[i] = labels[best[j]];
  return cost;
}

// The largest |height| of each spectrum's peaks, 0 where none is given.
std::vector<double> strongest_heights(const std::vector<StripPeak>& peaks,
                                      const StripContext& context) {
  std::vector<double> strongest(context.experiments.size(), 0.0);
  for (const StripPeak& peak : peaks)
    if (std::isfinite(peak.height))
      strongest[peak.spectrum] = std::max(strongest[peak.spectrum], std::fabs(peak.height));
  return strongest;
}

}  // namespace

SwappedStrip swapped_strip(const std::vector<StripPeak>& peaks,
                           const std::vector<CarbonLabel>& labels, const StripContext& context) {
  SwappedStrip result;
  result.labels = labels;
  result.extra_cost = std::numeric_limits<double>::infinity();
  Clustering clusters;
  int cluster_of[4] = {-1, -1, -1, -1};  // per aliphatic label
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    if (experiment_carbons(context.experiments[peaks[i].spectrum]) != CarbonGroup::aliphatic)
      continue;
    int own = -1;  // the label's index; a noise peak is a cluster of its own
    for (int l = 0; l < 4; ++l)
      if (labels[i] == aliphatic_labels[l]) own = l;
    if (own >= 0 && cluster_of[own] >= 0) {
      clusters[cluster_of[own]].members.push_back(static_cast<int>(i));
      clusters[cluster_of[own]].sum += peaks[i].c;
      continue;
    }
    if (own >= 0) cluster_of[own] = static_cast<int>(clusters.size());
    clusters.push_back({{static_cast<int>(i)}, peaks[i].c});
  }
  const int ca = cluster_of[0], ca_prev = cluster_of[2];  // aliphatic_labels' order
  if (ca < 0 || ca_prev < 0) return result;
  const std::vector<double> strongest = strongest_heights(peaks, context);
  std::map<std::vector<int>, ClusterTerms> known;
  const auto labelled = [&](bool swapped, std::vector<int>& best) {
    Labelling run{peaks,     context,
                  strongest, clusters,
                  known,     aliphatic_labels,
                  4,         aliphatic_background,
                  {},        {},
                  {},        {},
                  {},        {},
                  {},        {},
                  {},        {},
                  {},        {},
                  {}};
    prepare(run);
    if (swapped)
      for (std::size_t j = 0; j < clusters.size(); ++j) {
        const int must = static_cast<int>(j) == ca ? 2 : static_cast<int>(j) == ca_prev ? 0 : -1;
        for (int l = 0; l < 4; ++l)
          if (must >= 0 ? l != must : (l == 0 || l == 2)) run.cluster_cost[j][l] = forbidden;
        if (must >= 0) run.noise_cost[j] = forbidden;
      }
    run.current.assign(clusters.size(), -1);
    run.best.assign(clusters.size(), -1);
    enumerate(run, 0, 0u, 0.0);
    best = run.best;
    return run.best_cost;
  };
  std::vector<int> kept, turned;
  const double cost = labelled(false, kept);
  const double swapped_cost = labelled(true, turned);
  if (!(swapped_cost < forbidden)) return result;
  result.extra_cost = std::max(0.0, swapped_cost - cost);
  for (std::size_t j = 0; j < clusters.size(); ++j)
    for (int i : clusters[j].members)
      result.labels[i] = turned[j] >= 0 ? aliphatic_labels[turned[j]] : CarbonLabel::noise;
  return result;
}

StripLabelling label_strip(const std::vector<StripPeak>& peaks, const StripContext& context) {
  StripLabelling result;
  result.labels.assign(peaks.size(), CarbonLabel::noise);
  const std::vector<double> strongest = strongest_heights(peaks, context);
  for (CarbonGroup group : {CarbonGroup::aliphatic, CarbonGroup::carbonyl}) {
    bool in_input = false;
    for (Experiment experiment : context.experiments)
      in_input = in_input || experiment_carbons(experiment) == group;
    if (!in_input) continue;
    std::vector<int> chosen;
    for (std::size_t i = 0; i < peaks.size(); ++i)
      if (experiment_carbons(context.experiments[peaks[i].spectrum]) == group)
        chosen.push_back(static_cast<int>(i));
    result.cost += label_group(peaks, chosen, context, strongest, group, result);
  }
  return result;
}
