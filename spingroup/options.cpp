/*
 * Parses the arguments into a CommandLine in one left-to-right pass. Help and version end it at
 * once; -keep and the value options fill GroupOptions through take_value; -peaks swallows the
 * EXP=file words after it; one bare word becomes the NEF input. Any failure returns at once with
 * its message. Only after the whole line is read does check_combination test the options against
 * each other.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "format_text.h"
#include "messages.h"
#include "option_values.h"

namespace {

// A tolerance: a finite number above 0 and at most limit.
bool parse_tolerance(const char* text, double limit, double& tolerance) {
  double value = 0.0;
  // The negated range test also turns away NaN. On failure, tolerance keeps its prior value.
  if (!parse_finite_number(text, value) || !(value > 0.0 && value <= limit)) return false;
  tolerance = value;
  return true;
}

// A decimal whole number of -max_first .. max_first.
bool parse_first(const char* text, long& first) {
  const char* digits = *text == '-' || *text == '+' ? text + 1 : text;
  // The digit test rejects empty text, a lone sign, a doubled sign and the leading blanks strtol
  // would skip: "+7" passes, but " 7" and "+-7" do not.
  if (*digits < '0' || *digits > '9') return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // Trailing characters fail the whole word: "12x" is rejected, not read as 12.
  if (*end != '\0' || errno != 0 || value < -max_first || value > max_first) return false;
  first = value;
  return true;
}

// EXP=file of -peaks; false when EXP names no experiment (the short names, and the spellings
// of peak_list.h, in any case) or the file is empty.
bool parse_peak_file(const std::string& text, PeakFileOption& peak_file) {
  // Splits at the first '=', so the file name may itself hold '=': "hnca=a=b.list" is experiment
  // hnca with file "a=b.list".
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 == text.size()) return false;
  peak_file.experiment_name = text.substr(0, equals);
  peak_file.file = text.substr(equals + 1);
  peak_file.experiment = experiment_from_name(peak_file.experiment_name);
  return peak_file.experiment != Experiment::unknown;
}

// Takes the value of option into options; the error message, or empty.
std::string take_value(const std::string& option, const char* value, GroupOptions& options) {
  GroupingParams& grouping = options.grouping;
  if (option == "-o")
    options.output_fname = value;
  else if (option == "-seq")
    options.sequence_fname = value;
  else if (option == "-first") {
    if (!parse_first(value, options.first)) return format_text(msg_bad_first, value);
  } else if (option == "-htol") {
    if (!parse_tolerance(value, max_tol_h, grouping.tol_h))
      return format_text(msg_bad_tolerance, "-htol", max_tol_h, value);
    // Set only after a valid value, marking the tolerance as the user's so the grouping never
    // widens it.
    grouping.fixed_h = true;
  } else if (option == "-ntol") {
    if (!parse_tolerance(value, max_tol_n, grouping.tol_n))
      return format_text(msg_bad_tolerance, "-ntol", max_tol_n, value);
    grouping.fixed_n = true;
  } else if (option == "-ctol") {
    if (!parse_tolerance(value, max_tol_c, grouping.tol_c))
      return format_text(msg_bad_tolerance, "-ctol", max_tol_c, value);
    grouping.fixed_c = true;
  } else if (!parse_seed(value, grouping.seed)) {
    return format_text(msg_bad_seed, value);
  }
  return {};
}

bool takes_file(const std::string& arg) { return arg == "-o" || arg == "-seq"; }

bool takes_value(const std::string& arg) {
  return takes_file(arg) || arg == "-first" || arg == "-htol" || arg == "-ntol" || arg == "-ctol" ||
         arg == "-seed";
}

// The checks that need the whole command line; the error message, or empty.
std::string check_combination(const GroupOptions& options, bool first_given) {
  // The checks run in this order and the first that fails gives the message, so a missing -o is
  // reported last.
  if (!options.nef_fname.empty() && !options.peaks.empty())
    return format_text(msg_nef_and_peaks, options.nef_fname.c_str());
  if (options.nef_fname.empty() && options.peaks.empty()) return msg_no_input;
  if (!options.peaks.empty() && options.sequence_fname.empty()) return msg_peaks_without_seq;
  if (options.peaks.empty() && !options.sequence_fname.empty())
    return format_text(msg_seq_without_peaks, "-seq");
  if (options.peaks.empty() && first_given) return format_text(msg_seq_without_peaks, "-first");
  if (options.peaks.size() > 0 && options.keep) return msg_keep_without_nef;
  if (options.output_fname.empty()) return msg_no_output;
  return {};
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  GroupOptions& options = line.options;
  const auto fail = [&](std::string message) {
    line.action = CommandAction::fail;
    line.message = std::move(message);
    return line;
  };
  bool first_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Help and version are answered as soon as they are met, skipping the combination checks. An
    // error in an earlier word still wins.
    if (arg == "-h" || arg == "--help") {
      line.action = CommandAction::help;
      return line;
    }
    if (arg == "-v" || arg == "--version") {
      line.action = CommandAction::version;
      return line;
    }
    if (arg == "-keep") {
      options.keep = true;
    } else if (arg == "-peaks") {
      const std::size_t before = options.peaks.size();
      // Takes the following words that do not start with '-' and hold '='. In "-peaks hnca=a.list
      // hncacb=b.list x.nef", the loop stops at x.nef, which then becomes the NEF input. A later
      // -peaks appends to the same list.
      while (i + 1 < argc && argv[i + 1][0] != '-' &&
             std::string(argv[i + 1]).find('=') != std::string::npos) {
        PeakFileOption peak_file;
        if (!parse_peak_file(argv[++i], peak_file))
          return fail(format_text(msg_bad_peaks, argv[i]));
        options.peaks.push_back(peak_file);
      }
      if (options.peaks.size() == before) {
        // No EXP=file word followed. A following non-option word is named in the error; otherwise
        // the missing lists are reported.
        if (i + 1 < argc && argv[i + 1][0] != '-')
          return fail(format_text(msg_bad_peaks, argv[i + 1]));
        return fail(msg_no_peaks);
      }
    } else if (takes_value(arg)) {
      // An empty name (an unset shell variable) is no name: taken as none, it would drop the
      // output or the sequence without a word.
      if (i + 1 >= argc || (takes_file(arg) && argv[i + 1][0] == '\0'))
        return fail(format_text(msg_option_value, arg.c_str()));
      // Tracked separately because the default of 1 in options.first cannot show whether -first
      // was given.
      first_given = first_given || arg == "-first";
      // The value is taken as is, even when it starts with '-': "-o -x" names the output -x, and
      // "-first -5" numbers the first residue -5.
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
  std::string error = check_combination(options, first_given);
  if (!error.empty()) return fail(std::move(error));
  return line;
}

std::string usage_text(const char* name) {
  // The usage text shows the defaults of a fresh GroupingParams, so it follows any change to them.
  const GroupingParams defaults;
  return format_text(msg_usage, name, name, defaults.tol_h, defaults.tol_n, defaults.tol_c,
                     static_cast<unsigned long long>(defaults.seed)) +
         format_text(usage_version_line, spingroup_release);
}
