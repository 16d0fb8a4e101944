// spintype's benchmark: terms evaluated per second by each of the four likelihood modes on the
// fixed synthetic workload of workload.h, read through the program's own readers.
// With --write-workload DIR it only writes the workload files (run.sh times a whole run on them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "input/class_input.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "modes/long_run.h"
#include "workload.h"

namespace {

// Spin systems of 2 to this many shifts for every residue type (133 records). The full
// dependent mode, whose cost grows factorially, takes about half a minute on them.
constexpr int max_shifts = 8;

struct Loaded {
  std::string dir;
  ClassifierParams params;
  ClassifierData data;
};

Loaded load(int shifts) {
  Loaded l;
  char pattern[] = "/tmp/spintype_bench_XXXXXX";
  l.dir = mkdtemp(pattern);
  Workload w = write_workload(l.dir, shifts);
  static std::string atoms, stats;  // params keep pointers to the names
  atoms = w.atoms_path;
  stats = w.stats_path;
  l.params.input_atoms_fname = atoms.data();
  l.params.shifttally_fname = stats.data();
  read_class_input(l.params, l.data);
  std::ifstream in(w.stream_path);
  std::stringstream text;
  text << in.rdbuf();
  read_input_values(l.data, text.str());
  return l;
}

// Times mode over the whole workload. Its work per run: terms evaluated one by one (n!/(n-m)!
// per type for the full modes, the plausible assignments for the selected ones) and steps of
// dynamic programming (the independent modes above the term budget).
void run_mode(benchmark::State& state, Mode mode) {
  static Loaded l = load(max_shifts);
  ModeEstimate estimate;
  estimate_mode_exact(l.data, mode, estimate);
  const SumCost per_run = estimate.total;
  for (auto _ : state) fill_probas(l.data, mode);
  state.counters["spin_systems"] = l.data.spin_count;
  state.counters["terms"] = per_run.terms;
  state.counters["dp_steps"] = per_run.dp_steps;
  state.counters["terms_per_s"] = benchmark::Counter(
      per_run.terms * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_full_indep(benchmark::State& state) { run_mode(state, Mode::full_indep); }
void BM_full_dep(benchmark::State& state) { run_mode(state, Mode::full_dep); }
void BM_select_indep(benchmark::State& state) { run_mode(state, Mode::select_indep); }
void BM_select_dep(benchmark::State& state) { run_mode(state, Mode::select_dep); }

BENCHMARK(BM_full_indep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_full_dep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_select_indep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_select_dep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--write-workload") == 0) {
    write_workload(argv[2], std::atoi(argv[3]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
