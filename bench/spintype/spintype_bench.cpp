// spintype's benchmark: assignments evaluated per second by each of the four likelihood modes
// on the fixed synthetic workload of workload.h, read through the program's own readers.
// With --write-workload DIR it only writes the workload files (run.sh times a whole run on them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "assignment_enum.h"
#include "atom_classes.h"
#include "classify.h"
#include "likelihood_terms.h"
#include "spin_reader.h"
#include "stats_reader.h"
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
  read_cs_to_analyse(l.params, l.data);
  read_stats(l.params, l.data);
  std::ifstream in(w.stream_path);
  std::stringstream text;
  text << in.rdbuf();
  read_input_values(l.data, text.str());
  return l;
}

double partial_permutations(int n, int m) {
  double count = 1;
  for (int i = 0; i < m; ++i) count *= n - i;
  return count;
}

// Number of assignments the engines of mode evaluate over the whole workload: n!/(n-m)! per
// type for the full modes, the plausible ones listed by the enumerator for the selected modes.
double assignments(const ClassifierData& data, bool selected) {
  double total = 0;
  for (int s = 0; s < data.spin_count; ++s) {
    for (int c = 0; c < data.class_count; ++c) {
      const SpinSystem& spin = data.vdata[s];
      const ResidueStats& r = data.sdata[c];
      if (spin.H_num > r.H_num || spin.C_num > r.C_num || spin.N_num > r.N_num) continue;
      TypeBlock b[type_count];
      type_blocks(spin, r, b);
      double product = 1;
      for (int t = 0; t < type_count; ++t) {
        if (!selected) {
          product *= partial_permutations(b[t].n_atoms, b[t].n_obs);
          continue;
        }
        AssignmentEnum e;
        alloc_enum_data(e, std::max(b[t].n_obs, 1), std::max(b[t].n_atoms, 1));
        double count = 0;
        if (init_enum_data(e, r.mean, r.std_dev, b[t].n_atoms, b[t].offset, b[t].n_obs, b[t].x) == 0 &&
            select_enum_init_first(e, b[t].n_obs, b[t].n_atoms) == 0) {
          do ++count;
          while (select_enum_next(e, b[t].n_obs) == 0);
        }
        free_enum_data(e);
        product *= count;
      }
      total += product;
    }
  }
  return total;
}

void run_mode(benchmark::State& state, Mode mode) {
  static Loaded l = load(max_shifts);
  const bool selected = mode == Mode::select_indep || mode == Mode::select_dep;
  const double per_run = assignments(l.data, selected);
  for (auto _ : state) fill_probas(l.data, mode);
  state.counters["spin_systems"] = l.data.spin_count;
  state.counters["assignments"] = per_run;
  state.counters["assignments_per_s"] =
      benchmark::Counter(per_run * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
