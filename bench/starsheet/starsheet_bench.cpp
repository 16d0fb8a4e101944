// Time of one whole conversion (library start-up, one pass over the entry, tally, table) of
// the largest real NMR-STAR 2.1 entries and of a synthetic entry of 100,000 shift rows, next
// to a plain read of the same file (the floor no converter can beat).
// Usage: starsheet_bench [benchmark flags]       runs the benchmarks
//        starsheet_bench --synthetic FILE         writes the synthetic entry to FILE
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "coilkit.h"
#include "converter.h"

namespace {

constexpr int synthetic_rows = 100000;

// A 2.1 shift loop of `rows` rows: residues cycle through the twenty amino acids, eight
// atoms each (glycine with HA2 and HA3 instead of HA and CB), values varying with the row.
void write_synthetic(const char* path, int rows) {
  static const char* codes[] = {"ALA", "ARG", "ASN", "ASP", "CYS", "GLN", "GLU",
                                "GLY", "HIS", "ILE", "LEU", "LYS", "MET", "PHE",
                                "PRO", "SER", "THR", "TRP", "TYR", "VAL"};
  static const char* atoms[][2] = {{"H", "H"}, {"HA", "H"}, {"HB2", "H"}, {"HB3", "H"},
                                   {"C", "C"}, {"CA", "C"}, {"CB", "C"},  {"N", "N"}};
  static const double base[] = {8.3, 4.4, 2.5, 2.4, 176.0, 56.0, 35.0, 120.0};
  FILE* fp = std::fopen(path, "w");
  if (!fp) std::exit(1);
  std::fprintf(fp,
               "data_synthetic\n\nsave_assigned_chemical_shifts_one\n   loop_\n"
               "      _Atom_shift_assign_ID\n      _Residue_seq_code\n      _Residue_label\n"
               "      _Atom_name\n      _Atom_type\n      _Chem_shift_value\n"
               "      _Chem_shift_value_error\n      _Chem_shift_ambiguity_code\n\n");
  for (int i = 0; i < rows; ++i) {
    int residue = i / 8 + 1, a = i % 8;
    const char* code = codes[residue % 20];
    const char* name = atoms[a][0];
    if (std::strcmp(code, "GLY") == 0 && a == 1) name = "HA2";
    if (std::strcmp(code, "GLY") == 0 && a == 6) name = "HA3";
    double value = base[a] + 0.01 * ((i * 37) % 100);
    std::fprintf(fp, "%8d %6d %s %-4s %s %8.3f 0.02 1\n", i + 1, residue, code, name, atoms[a][1],
                 value);
  }
  std::fprintf(fp, "   stop_\nsave_\n");
  std::fclose(fp);
}

// One run of the program's work on `path`, tables and diagnostics included; the table goes
// to /dev/null.
void convert_once(const std::string& path, FILE* sink) {
  if (init_coilkit() != 0) std::exit(1);
  FILE* in = std::fopen(path.c_str(), "r");
  if (!in) std::exit(1);
  convert_entry(in, path.c_str(), sink);
  std::fclose(in);
  close_coilkit();
}

void read_once(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "r");
  if (!in) std::exit(1);
  static char buffer[1 << 16];
  while (std::fread(buffer, 1, sizeof buffer, in) > 0) benchmark::DoNotOptimize(buffer);
  std::fclose(in);
}

std::string scratch;  // the working directory of the benchmarks (errout.tmp, coilset.rc)

std::string entry_path(int which) {
  if (which == 0) return scratch + "/synthetic.str";
  const char* real[] = {"", "bmr16678.str", "bmr18569.str"};
  return std::string(SHARED_BMRB_DIR) + "/nmrstar2/" + real[which];
}

const char* entry_label(int which) {
  const char* labels[] = {"synthetic 100000 rows", "bmr16678 (2359 rows, most rows)",
                          "bmr18569 (1.4 MB, largest file)"};
  return labels[which];
}

// The entry of the benchmark's argument; empty, and the benchmark skipped, when the file is
// absent (a real entry without the shared BMRB folder).
std::string entry_or_skip(benchmark::State& state) {
  std::string path = entry_path(static_cast<int>(state.range(0)));
  if (std::filesystem::exists(path)) return path;
  state.SkipWithError("entry absent (the shared BMRB entries are missing)");
  return "";
}

void BM_convert(benchmark::State& state) {
  const std::string path = entry_or_skip(state);
  if (path.empty()) return;
  FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) convert_once(path, sink);
  std::fclose(sink);
  state.SetLabel(entry_label(static_cast<int>(state.range(0))));
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

void BM_read_floor(benchmark::State& state) {
  const std::string path = entry_or_skip(state);
  if (path.empty()) return;
  for (auto _ : state) read_once(path);
  state.SetLabel(entry_label(static_cast<int>(state.range(0))));
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

BENCHMARK(BM_convert)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_floor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--synthetic") == 0) {
    write_synthetic(argv[2], synthetic_rows);
    return 0;
  }
  char dir[] = "/tmp/starsheet_bench_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  scratch = dir;
  std::filesystem::current_path(scratch);
  write_synthetic((scratch + "/synthetic.str").c_str(), synthetic_rows);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(scratch);
  return 0;
}
