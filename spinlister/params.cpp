#include "params.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "messages.h"
#include "option_values.h"
#include "output_file.h"
#include "program_name.h"

namespace {

void print_usage(FILE* stream, char** argv) {
  const char* name = program_name(argv[0], "spinlister");
  std::fprintf(stream, msg_usage, name, name,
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
                             std::strcmp(arg, "-seq") == 0 || std::strcmp(arg, "-nef") == 0;
    const bool simulation_option = std::strcmp(arg, "-noise") == 0 ||
                                   std::strcmp(arg, "-drop") == 0 || std::strcmp(arg, "-seed") == 0;
    if (std::strcmp(arg, "-unknown") == 0) {
      params.unknown = true;
    } else if (file_option || simulation_option) {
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
      std::string& name = arg[1] == 'a'   ? params.atoms_fname
                          : arg[1] == 't' ? params.truth_fname
                          : arg[1] == 's' ? params.seq_fname
                                          : params.nef_fname;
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
  if (params.nef_fname.empty() && params.simulation_options) {
    std::fprintf(stderr, msg_simulation_without_nef);
    fail(argv);
  }
  if (!params.nef_fname.empty() && params.unknown) {
    std::fprintf(stderr, msg_unknown_with_nef);
    fail(argv);
  }
  // Two outputs under one name: only the one put in place last would stay.
  const std::string* outputs[] = {&params.nef_fname, &params.truth_fname, &params.seq_fname};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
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
