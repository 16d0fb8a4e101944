/*
 * Turns argv into AssignOptions and a CommandAction, fills unnamed statistics and atom-list files
 * from the shipped data, and checks files before a run. parse_command_line walks argv once. Help
 * and version return at once; -reref and -noss set flags; valued options pass through take_value;
 * a lone non-option argument names the NEF file. input_error opens every input, so an unnamed
 * statistics file or atom list reads as unreadable unless apply_shipped_defaults has filled it
 * first. report_settings and usage_text only format the values.
 */
#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "format_text.h"
#include "messages.h"
#include "option_values.h"
#include "output_file.h"
#include "shipped_data.h"
#include "structure_files.h"

namespace {

constexpr double max_noise = 10.0;  // ppm: far beyond any two experiments' disagreement

// -noise C,H: two deviations, both positive and at most max_noise (beyond, every cost would be
// flat or infinite and every spin system left unassigned without a word).
bool parse_noise(const char* text, EnergyParams& energy) {
  const char* comma = nullptr;
  double c = 0.0, h = 0.0;
  // Needs a number, a comma directly after it, then a second number. For example "0.4,0.05" gives
  // c = 0.4 and h = 0.05.
  if (!parse_finite_number(text, c, &comma) || *comma != ',' || !parse_finite_number(comma + 1, h))
    return false;
  // The negated form rejects 0, negatives and anything above max_noise for either value.
  if (!(c > 0.0 && c <= max_noise) || !(h > 0.0 && h <= max_noise)) return false;
  // The first value serves both 13C and 15N.
  energy.noise_c = energy.noise_n = c;
  energy.noise_h = h;
  return true;
}

// -o-min C: a confidence from 0 to 1.
bool parse_confidence(const char* text, double& confidence) {
  double value = 0.0;
  // Both ends are accepted, so 0 and 1 are valid.
  if (!parse_finite_number(text, value) || value < 0.0 || value > 1.0) return false;
  confidence = value;
  return true;
}

// Every input file of options.
std::vector<std::string> input_files(const AssignOptions& options) {
  // The order is NEF, statistics, atom list, then the three class files. input_error reports the
  // first unreadable file in this order.
  std::vector<std::string> inputs = {options.nef_fname, options.stats_fname, options.atoms_fname};
  if (!options.structure_prefix.empty())
    for (int k = 0; k < structure_count; ++k)
      inputs.push_back(structure_file_name(options.structure_prefix, k));
  return inputs;
}

// A decimal whole number of 1 .. limit.
bool parse_count(const char* text, int limit, int& count) {
  // Requiring a leading digit rejects "+5", " 5" and "-1", which strtol would otherwise accept. It
  // also rejects the empty string, since '\0' is below '0'.
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // A non-NUL end rejects trailing text such as "5x". errno catches values out of long's range,
  // and "0" fails the lower bound.
  if (*end != '\0' || errno != 0 || value < 1 || value > limit) return false;
  count = static_cast<int>(value);
  return true;
}

// Takes the value of option into options; the error message, or empty.
std::string take_value(const std::string& option, const char* value, AssignOptions& options) {
  // File options store the text as given. The final else can only be -seed, because takes_value
  // admits no other option.
  if (option == "-sf")
    options.stats_fname = value;
  else if (option == "-af")
    options.atoms_fname = value;
  else if (option == "-o")
    options.output_fname = value;
  else if (option == "-html")
    options.html_fname = value;
  else if (option == "-sparky")
    options.sparky_dir = value;
  else if (option == "-ss")
    options.structure_prefix = value;
  else if (option == "-o-min") {
    if (!parse_confidence(value, options.output_min_confidence))
      return format_text(msg_bad_o_min, value);
  } else if (option == "-noise") {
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
  // Serves both to list the file options and to reject an empty value for them.
  return arg == "-sf" || arg == "-af" || arg == "-o" || arg == "-html" || arg == "-ss" ||
         arg == "-sparky";
}

bool takes_value(const std::string& arg) {
  return takes_file(arg) || arg == "-o-min" || arg == "-noise" || arg == "-runs" ||
         arg == "-steps" || arg == "-seed";
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  AssignOptions& options = line.options;
  // Returns a copy of line marked as failed, so every use is "return fail(...)".
  const auto fail = [&](std::string message) {
    line.action = CommandAction::fail;
    line.message = std::move(message);
    return line;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Help and version win only if no earlier argument has failed: "-h -x" shows help, but "-x -h"
    // fails on -x.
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
    } else if (arg == "-noss") {
      options.no_structure = true;
    } else if (takes_value(arg)) {
      // An empty name (an unset shell variable) is no name: taken as none, it would drop an
      // output or the -ss statistics without a word.
      if (i + 1 >= argc || (takes_file(arg) && argv[i + 1][0] == '\0'))
        return fail(format_text(msg_option_value, arg.c_str()));
      // ++i consumes the value, so "-o -x" names the output file "-x" instead of reading -x as an
      // option.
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
  // These checks run after the whole loop, so they hold whatever the order of the options.
  if (options.nef_fname.empty()) return fail(msg_no_input);
  if (options.no_structure && !options.structure_prefix.empty()) return fail(msg_ss_and_noss);
  if (!options.output_fname.empty() && !options.html_fname.empty() &&
      same_output_file(options.output_fname, options.html_fname))
    return fail(format_text(msg_outputs_one_file, options.output_fname.c_str(),
                            options.html_fname.c_str()));
  return line;
}

std::string apply_shipped_defaults(AssignOptions& options) {
  // Shipped class files are used only when none of -sf, -ss or -noss is given, so giving -sf alone
  // turns them off.
  const bool shipped_classes =
      options.stats_fname.empty() && options.structure_prefix.empty() && !options.no_structure;
  // The reference members let d.name write straight into options.
  const struct {
    std::string& name;
    const ShippedFile& file;
    const char* option;
    const char* placeholder;
    bool wanted;
  } defaults[] = {
      {options.stats_fname, shipped_backbone_statistics, "-sf", "file",
       options.stats_fname.empty()},
      {options.structure_prefix, shipped_backbone_classes, "-ss", "prefix", shipped_classes},
      {options.atoms_fname, shipped_backbone_atoms, "-af", "file", options.atoms_fname.empty()},
  };
  // Lookups run in the order statistics, classes, atom list. The first failure returns its error,
  // and names already set stay set.
  for (const auto& d : defaults) {
    if (!d.wanted) continue;
    const ShippedLookup found = find_shipped_file(d.file, d.option, d.placeholder);
    // An empty path marks a failed lookup, whose error text is passed on.
    if (found.path.empty()) return found.error;
    d.name = found.path;
  }
  return {};
}

std::vector<ReportSetting> report_settings(const AssignOptions& options) {
  const std::string classes = options.structure_prefix.empty()
                                  ? std::string(options.no_structure ? "none (-noss)" : "none")
                                  : options.structure_prefix + ".helix, .strand, .coil";
  return {
      {"NEF file", options.nef_fname},
      {"statistics (-sf)", options.stats_fname},
      {"statistics by secondary structure (-ss)", classes},
      {"atom list (-af)", options.atoms_fname},
      {"noise between experiments (-noise)",
       format_text("%g ppm 13C and 15N, %g ppm 1H", options.energy.noise_c,
                   options.energy.noise_h)},
      {"searches (-runs, -steps)", format_text("%d runs of %d moves per spin system",
                                               options.search.runs, options.search.steps_per_spin)},
      {"seed (-seed)", format_text("%llu", static_cast<unsigned long long>(options.search.seed))},
      {"re-referencing (-reref)", options.reref ? "on" : "off"},
      {"program", format_text("spinassign %s", spinassign_release)},
  };
}

std::string usage_text(const char* name) {
  // A default-constructed AssignOptions supplies the values shown in the usage text, so it follows
  // the defaults.
  const AssignOptions defaults;
  return format_text(msg_usage, name, defaults.output_min_confidence, defaults.energy.noise_c,
                     defaults.energy.noise_h, defaults.search.runs, defaults.search.steps_per_spin,
                     static_cast<unsigned long long>(defaults.search.seed)) +
         format_text(usage_version_line, spinassign_release);
}

std::string input_error(const AssignOptions& options) {
  const std::vector<std::string> inputs = input_files(options);
  for (const std::string& input : inputs) {
    // Opening and closing only tests that the file can be read now.
    FILE* fp = std::fopen(input.c_str(), "r");
    if (fp == nullptr) return format_text(msg_cannot_read, input.c_str());
    std::fclose(fp);
  }
  // Only -o and -html are checked against the inputs, the class files included, and only once
  // every input has been found readable.
  for (const std::string* output : {&options.output_fname, &options.html_fname})
    if (!output->empty())
      for (const std::string& input : inputs)
        if (output_names_input(*output, input))
          return format_text(msg_output_is_input, output->c_str(), input.c_str());
  return {};
}
