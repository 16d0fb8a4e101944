// The global assignment of -seq: time to match n spin systems to a sequence of n residues after
// one report (cost matrix, Hungarian method and ordering within types). The likelihoods are
// random but fixed: the true residue gets a likelihood drawn ten times higher than the others,
// about what a report line of real data gives.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "classifier_data.h"
#include "residue_codes.h"
#include "sequence/sequence_matching.h"

namespace {

struct Protein {
  std::string residues;                    // the sequence, n letters
  std::vector<std::vector<double>> proba;  // n x 20 likelihoods
  ClassifierData data;
};

// n spin systems, the first n of the m residues of the sequence (m >= n).
void make_protein(Protein& p, int n, int m) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> letter(0, aa_count - 1);
  std::uniform_real_distribution<double> value(0.0, 1.0);
  p.residues.clear();
  for (int i = 0; i < m; ++i) p.residues.push_back(AA1[letter(random)]);
  p.proba.assign(static_cast<std::size_t>(n), std::vector<double>(aa_count));
  p.data.vdata.assign(static_cast<std::size_t>(n), SpinSystem{});
  for (int s = 0; s < n; ++s) {
    for (int c = 0; c < aa_count; ++c) p.proba[s][c] = value(random);
    const std::size_t truth = std::string(AA1).find(p.residues[static_cast<std::size_t>(s)]);
    p.proba[s][truth] *= 10.0;
    p.data.vdata[s].res_class = -1;
    p.data.vdata[s].proba = p.proba[s].data();
  }
  p.data.class_count = aa_count;
  for (int c = 0; c < aa_count; ++c) p.data.class_residue.push_back(c);
  p.data.spin_count = n;
}

void BM_sequence_matching(benchmark::State& state) {
  Protein p;
  make_protein(p, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(match_to_sequence(p.data, p.residues));
  state.counters["spin_systems"] = static_cast<double>(state.range(0));
  state.counters["residues"] = static_cast<double>(state.range(1));
}

}  // namespace

// Spin systems and residues alike, then a long sequence (1 MB) for a protein's spin systems.
BENCHMARK(BM_sequence_matching)
    ->Args({100, 100})
    ->Args({300, 300})
    ->Args({1000, 1000})
    ->Args({150, 1000000})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
