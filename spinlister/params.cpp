#include "params.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "option_values.h"
#include "output_file.h"
#include "program_name.h"

namespace {

void print_usage(FILE* stream, char** argv) {
  const char* name = program_name(argv[0], "spinlister");
  std::fprintf(stream, msg_usage, name, name, name,
               static_cast<unsigned long long>(default_simulation_seed));
  std::fprintf(stream, usage_version_line, spinlister_release);
}

[[noreturn]] void fail(char** argv) {
  print_usage(stderr, argv);
  std::exit(1);
}

// The largest -noise deviation, ppm: far beyond any two experiments' disagreement; beyond it the
// simulated shifts leave the range of protein shifts altogether.
constexpr double max_noise = 10.0;

// -noise C,H: two deviations, neither negative nor above max_noise.
bool parse_noise(const char* text, SimulationParams& simulation) {
  const char* comma = nullptr;
  return parse_finite_number(text, simulation.noise_c, &comma) && *comma == ',' &&
         parse_finite_number(comma + 1, simulation.noise_h) && simulation.noise_c >= 0 &&
         simulation.noise_h >= 0 && simulation.noise_c <= max_noise &&
         simulation.noise_h <= max_noise;
}

// Checks a simulation option's value; on a bad one, the message and the usage text end the run.
void take_simulation_value(const char* option, const char* value, SpinlisterParams& params,
                           char** argv) {
  params.simulation_options = true;
  params.noise_or_drop = params.noise_or_drop || std::strcmp(option, "-seed") != 0;
  SimulationParams& simulation = params.simulation;
  bool ok;
  const char* message;
  if (std::strcmp(option, "-noise") == 0) {
    ok = parse_noise(value, simulation);
    message = msg_bad_noise;
  } else if (std::strcmp(option, "-drop") == 0) {
    ok =
        parse_finite_number(value, simulation.drop) && simulation.drop >= 0 && simulation.drop <= 1;
    message = msg_bad_drop;
  } else {
    ok = parse_seed(value, simulation.seed);
    message = msg_bad_seed;
  }
  if (!ok) {
    std::fprintf(stderr, message, value);
    fail(argv);
  }
}

// -experiments a,b,c: known short names, each once.
bool parse_experiments(const char* text, std::vector<Experiment>& experiments) {
  experiments.clear();
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    const Experiment experiment = experiment_from_name(name);
    if (experiment == Experiment::unknown || name != experiment_short_name(experiment) ||
        std::find(experiments.begin(), experiments.end(), experiment) != experiments.end())
      return false;
    experiments.push_back(experiment);
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

// Checks a peak simulation option's value; on a bad one, the message and the usage text end
// the run.
void take_peak_value(const char* option, const char* value, SpinlisterParams& params, char** argv) {
  params.peak_options = true;
  const bool experiments = std::strcmp(option, "-experiments") == 0;
  if (experiments ? parse_experiments(value, params.experiments)
                  : parse_error_level(value, params.errors))
    return;
  std::fprintf(stderr, experiments ? msg_bad_experiments : msg_bad_errors, value);
  fail(argv);
}

// The options that do not go together, each ending the run with its message.
void check_combinations(const SpinlisterParams& params, char** argv) {
  const bool peaks = !params.peaks_fname.empty() || !params.sparky_dir.empty();
  const char* message = nullptr;
  if (!params.nef_fname.empty() && peaks)
    message = msg_peaks_with_nef;
  else if (peaks && params.noise_or_drop)
    message = msg_noise_drop_with_peaks;
  else if (params.nef_fname.empty() && !peaks && params.simulation_options)
    message = msg_simulation_without_nef;
  else if (!peaks && params.peak_options)
    message = msg_peaks_options_without_peaks;
  else if (!params.nef_fname.empty() && params.unknown)
    message = msg_unknown_with_nef;
  else if (peaks && params.unknown)
    message = msg_unknown_with_peaks;
  if (message == nullptr) return;
  std::fputs(message, stderr);
  fail(argv);
}

}  // namespace

void process_command_line(int argc, char** argv, SpinlisterParams& params) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      print_usage(stdout, argv);
      std::exit(stdout_status(0));
    }
    if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
      std::printf(msg_version, program_name(argv[0], "spinlister"), spinlister_release);
      std::exit(stdout_status(0));
    }
    const bool file_option = std::strcmp(arg, "-af") == 0 || std::strcmp(arg, "-truth") == 0 ||
                             std::strcmp(arg, "-seq") == 0 || std::strcmp(arg, "-nef") == 0 ||
                             std::strcmp(arg, "-peaks") == 0 || std::strcmp(arg, "-sparky") == 0;
    const bool peak_option =
        std::strcmp(arg, "-experiments") == 0 || std::strcmp(arg, "-errors") == 0;
    const bool simulation_option = std::strcmp(arg, "-noise") == 0 ||
                                   std::strcmp(arg, "-drop") == 0 || std::strcmp(arg, "-seed") == 0;
    if (std::strcmp(arg, "-unknown") == 0) {
      params.unknown = true;
    } else if (file_option || simulation_option || peak_option) {
      // An empty file name (an unset shell variable) is no name: taken as none, it would
      // drop an output, or the -af filter, without a word.
      if (i + 1 >= argc || (file_option && argv[i + 1][0] == '\0')) {
        std::fprintf(stderr, msg_option_value, arg);
        fail(argv);
      }
      const char* value = argv[++i];
      if (simulation_option) {
        take_simulation_value(arg, value, params, argv);
        continue;
      }
      if (peak_option) {
        take_peak_value(arg, value, params, argv);
        continue;
      }
      std::string& name = std::strcmp(arg, "-af") == 0      ? params.atoms_fname
                          : std::strcmp(arg, "-truth") == 0 ? params.truth_fname
                          : std::strcmp(arg, "-seq") == 0   ? params.seq_fname
                          : std::strcmp(arg, "-nef") == 0   ? params.nef_fname
                          : std::strcmp(arg, "-peaks") == 0 ? params.peaks_fname
                                                            : params.sparky_dir;
      name = value;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      std::fprintf(stderr, msg_unknown_tag, arg);
      fail(argv);
    } else if (params.entry_fname.empty()) {
      params.entry_fname = arg;
    } else {
      std::fprintf(stderr, msg_two_entries, params.entry_fname.c_str(), arg);
      fail(argv);
    }
  }
  if (params.entry_fname.empty()) {
    std::fprintf(stderr, msg_no_entry);
    fail(argv);
  }
  check_combinations(params, argv);
  // Two outputs under one name: only the one put in place last would stay.
  const std::string* outputs[] = {&params.nef_fname, &params.truth_fname, &params.seq_fname,
                                  &params.peaks_fname};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (!outputs[i]->empty() && !outputs[j]->empty() &&
          same_output_file(*outputs[i], *outputs[j])) {
        std::fprintf(stderr, msg_outputs_one_file, outputs[i]->c_str(), outputs[j]->c_str());
        fail(argv);
      }
  // An output that is an input would replace the user's entry or atom list.
  for (const std::string* output : outputs)
    for (const std::string* input : {&params.entry_fname, &params.atoms_fname})
      if (!output->empty() && !input->empty() && output_names_input(*output, *input)) {
        std::fprintf(stderr, msg_output_is_input, output->c_str(), input->c_str());
        fail(argv);
      }
}
