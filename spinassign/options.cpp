#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "format_text.h"
#include "messages.h"
#include "option_values.h"

namespace {

constexpr double max_noise = 10.0;  // ppm: far beyond any two experiments' disagreement

// -noise C,H: two deviations, both positive and at most max_noise (beyond, every cost would be
// flat or infinite and every spin system left unassigned without a word).
bool parse_noise(const char* text, EnergyParams& energy) {
  const char* comma = nullptr;
  double c = 0.0, h = 0.0;
  if (!parse_finite_number(text, c, &comma) || *comma != ',' || !parse_finite_number(comma + 1, h))
    return false;
  if (!(c > 0.0 && c <= max_noise) || !(h > 0.0 && h <= max_noise)) return false;
  energy.noise_c = energy.noise_n = c;
  energy.noise_h = h;
  return true;
}

// A decimal whole number of 1 .. limit.
bool parse_count(const char* text, int limit, int& count) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || errno != 0 || value < 1 || value > limit) return false;
  count = static_cast<int>(value);
  return true;
}

// Takes the value of option into options; the error message, or empty.
std::string take_value(const std::string& option, const char* value, AssignOptions& options) {
  if (option == "-sf")
    options.stats_fname = value;
  else if (option == "-af")
    options.atoms_fname = value;
  else if (option == "-o")
    options.output_fname = value;
  else if (option == "-sparky")
    options.sparky_dir = value;
  else if (option == "-ss")
    options.structure_prefix = value;
  else if (option == "-noise") {
    if (!parse_noise(value, options.energy)) return format_text(msg_bad_noise, value);
  } else if (option == "-runs") {
    if (!parse_count(value, max_runs, options.search.runs))
      return format_text(msg_bad_count, "-runs", max_runs, value);
  } else if (option == "-steps") {
    if (!parse_count(value, max_steps, options.search.steps_per_spin))
      return format_text(msg_bad_count, "-steps", max_steps, value);
  } else if (!parse_seed(value, options.search.seed)) {
    return format_text(msg_bad_seed, value);
  }
  return {};
}

// Options whose value names a file (or, for -ss, the files' prefix).
bool takes_file(const std::string& arg) {
  return arg == "-sf" || arg == "-af" || arg == "-o" || arg == "-ss" || arg == "-sparky";
}

bool takes_value(const std::string& arg) {
  return takes_file(arg) || arg == "-noise" || arg == "-runs" || arg == "-steps" || arg == "-seed";
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  AssignOptions& options = line.options;
  const auto fail = [&](std::string message) {
    line.action = CommandAction::fail;
    line.message = std::move(message);
    return line;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      line.action = CommandAction::help;
      return line;
    }
    if (arg == "-v" || arg == "--version") {
      line.action = CommandAction::version;
      return line;
    }
    if (arg == "-reref") {
      options.reref = true;
    } else if (takes_value(arg)) {
      // An empty name (an unset shell variable) is no name: taken as none, it would drop an
      // output or the -ss statistics without a word.
      if (i + 1 >= argc || (takes_file(arg) && argv[i + 1][0] == '\0'))
        return fail(format_text(msg_option_value, arg.c_str()));
      std::string error = take_value(arg, argv[++i], options);
      if (!error.empty()) return fail(std::move(error));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return fail(format_text(msg_unknown_tag, arg.c_str()));
    } else if (options.nef_fname.empty()) {
      options.nef_fname = arg;
    } else {
      return fail(format_text(msg_two_inputs, options.nef_fname.c_str(), arg.c_str()));
    }
  }
  if (options.nef_fname.empty()) return fail(msg_no_input);
  if (options.stats_fname.empty() || options.atoms_fname.empty()) return fail(msg_missing_stats);
  return line;
}

std::string usage_text(const char* name) {
  const AssignOptions defaults;
  return format_text(msg_usage, name, defaults.energy.noise_c, defaults.energy.noise_h,
                     defaults.search.runs, defaults.search.steps_per_spin,
                     static_cast<unsigned long long>(defaults.search.seed)) +
         format_text(usage_version_line, spinassign_release);
}
