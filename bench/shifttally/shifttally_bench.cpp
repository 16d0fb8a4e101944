// Micro-benchmarks of shifttally's hot paths: converting one shift row, and harvesting the
// shared NMR-STAR 2.1 and 3.x entries in-process (reading, row conversion, lookups and
// storage), so the two formats' rates stand side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "atoms.h"
#include "harvest.h"
#include "nmrstar21_row.h"

namespace {

namespace fs = std::filesystem;

void BM_ParseShiftRow(benchmark::State& state) {
  const char* rows[] = {"     1     1   ILE       HA    H      4.17        .     1\n",
                        "        1  2  2 SER H   H   9.3070 0.01 . \n", "      stop_\n"};
  const RowLayout layout = state.range(0) ? RowLayout::author_second : RowLayout::plain;
  ShiftRow row{};
  for (auto _ : state)
    for (const char* text : rows) benchmark::DoNotOptimize(parse_shift_row(text, layout, row));
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_ParseShiftRow)->Arg(0)->Arg(1);

// Harvests every entry of the shared folder (nmrstar2 or nmrstar3) once per iteration, for
// the backbone atoms and CB of every amino acid (BACKBONE_CB_LIST, the list run.sh uses).
void BM_Harvest(benchmark::State& state, const char* folder) {
  const std::string entries = std::string(SHARED_BMRB_DIR) + "/" + folder;
  if (!fs::is_directory(entries)) {
    state.SkipWithError("shared BMRB entries absent");
    return;
  }
  std::vector<std::string> names;
  std::size_t bytes = 0;
  for (const auto& e : fs::directory_iterator(entries)) {
    names.push_back(e.path().filename());
    bytes += fs::file_size(e.path());
  }
  std::sort(names.begin(), names.end());
  std::string list;
  for (const std::string& n : names) list += n + "\n";

  TallyParams params;
  init_parameters(params);
  params.in_fname = BACKBONE_CB_LIST;
  params.BMRB_dir = entries;
  // One real entry has a shift the harvest warns about at every verbosity: not on the console.
  std::fflush(stderr);
  const int saved_stderr = dup(2);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  for (auto _ : state) {
    TallyData data;
    get_atoms_to_analyse(params, data);
    init_htbl_AA3(data, params);
    init_htbl(data, params);
    FILE* fp = fmemopen(list.data(), list.size(), "r");
    get_data(data, params, fp);
    std::fclose(fp);
    benchmark::DoNotOptimize(data.res_count.data());
  }
  dup2(saved_stderr, 2);
  close(saved_stderr);
  close(null);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK_CAPTURE(BM_Harvest, NmrStar2, "nmrstar2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Harvest, NmrStar3, "nmrstar3")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
