// spintype_terms: what each of spintype's four modes would do on the given inputs, without
// doing it: the terms each mode evaluates one by one, the steps of dynamic programming, and
// the rough time spintype's long-run warning would announce. It measures configurations the
// enumerating modes cannot finish (bench/spintype/README.md).
// Usage: spintype_terms [--each] -af atoms -sf statistics < stream
// With --each, one line per spin system instead: its number and the terms of each mode.
#include <cstdio>
#include <cstring>

#include "input/class_input.h"
#include "input/params.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "modes/long_run.h"

namespace {

const Mode modes[] = {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep};

void print_each(const ClassifierData& data) {
  std::printf("spin_system cfpi cfpd cspi cspd\n");
  for (int s = 0; s < data.spin_count; ++s) {
    std::printf("%d", s + 1);
    for (Mode mode : modes) {
      double terms = 0.0;
      for (int c = 0; c < data.class_count; ++c) {
        const SumCost cost = pair_cost(data.vdata[s], data.sdata[c], mode);
        terms += cost.terms + cost.dp_steps;
      }
      std::printf(" %.6g", terms);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  ClassifierParams params;
  ClassifierData data;
  const bool each = argc > 1 && std::strcmp(argv[1], "--each") == 0;
  if (each) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  init_parameters(params);
  process_command_line(argc, argv, params);
  read_class_input(params, data);
  read_input_values(data);
  if (each) {
    print_each(data);
    return 0;
  }
  std::printf("%d spin systems, %d classes\n", data.spin_count, data.class_count);
  std::printf("mode   enumerated terms   dp steps   estimated time\n");
  for (Mode mode : modes) {
    ModeEstimate estimate;
    estimate_mode_exact(data, mode, estimate);
    char duration[64];
    format_duration(estimate.seconds, duration, sizeof duration);
    std::printf("%-5s  %16.4g  %9.3g   %s\n", mode_option(mode), estimate.total.terms,
                estimate.total.dp_steps, duration);
  }
  return 0;
}
