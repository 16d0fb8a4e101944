#include "command_line.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "guarded.h"
#include "messages.h"
#include "output_file.h"
#include "program_name.h"
#include "structure_files.h"

namespace {

// Replaces dst by a copy of src; a failed copy is reported like any guarded allocation, with
// the byte count of a C string copy (length plus terminator).
void copy_option_value(DiagLocation where, std::string& dst, const char* src, const char* expr) {
  try {
    dst = src;
  } catch (const std::bad_alloc&) {
    report_alloc_failure(where, static_cast<long long>(std::strlen(src) + 1), expr);
  }
}

// Writes the error and the usage text on standard error when the verbosity lets level through,
// then ends the run with status 1.
template <class... Args>
[[noreturn]] void fail_with_usage(const TallyParams& params, char** argv, int level,
                                  const char* format, Args... args) {
  if (params.verbosity >= level) {
    if constexpr (sizeof...(args) == 0)
      std::fputs(format, stderr);  // a message without fields is printed as it stands
    else
      std::fprintf(stderr, format, args...);
    print_usage(stderr, argv);
  }
  std::exit(1);
}

// The value of -verb: the leading decimal digits of text (the caller checked the first one),
// saturated at INT_MAX so that an absurdly long number is reported as out of range instead of
// wrapping round to a small or negative level.
int leading_digits_value(const char* text) {
  long long value = 0;
  for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

}  // namespace

void init_parameters(TallyParams& params) {
  params.verbosity = default_verbosity;
  params.pcc = 0;
  params.plcc = 0;
  params.gan = 0;
  params.outliers = 0.0;
  params.in_fname = default_in_fname;
  params.out_fname = default_out_fname;
  params.BMRB_dir = default_bmrb_dir;
  params.structure_prefix.reset();
}

void print_usage(FILE* stream, char** argv) {
  std::fprintf(stream, usage_head, program_name(argv[0], "shifttally"));
  std::fputs(usage_options, stream);
  std::fprintf(stream, usage_bd, default_bmrb_dir);
  std::fputs(usage_gan, stream);
  std::fputs(usage_gan_warning, stream);
  std::fputs(usage_help, stream);
  std::fprintf(stream, usage_i, default_in_fname);
  std::fputs(usage_i_format, stream);
  std::fputs(usage_i_line1, stream);
  std::fputs(usage_i_line2, stream);
  std::fputs(usage_i_line3, stream);
  std::fputs(usage_i_line4, stream);
  std::fputs(usage_i_line5, stream);
  std::fprintf(stream, usage_o, default_out_fname);
  std::fputs(usage_outliers, stream);
  std::fputs(usage_pcc, stream);
  std::fputs(usage_plcc, stream);
  std::fputs(usage_ss, stream);
  std::fprintf(stream, usage_version_line, tally_release);
  std::fprintf(stream, usage_verb, default_verbosity);
  std::fputs(usage_verb0, stream);
  std::fputs(usage_verb1, stream);
  std::fputs(usage_verb2, stream);
  std::fputs(usage_verb3, stream);
}

void process_command_line(int argc, char** argv, TallyParams& params) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (std::strcmp(arg, "-bd") == 0) {
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-bd");
      copy_option_value(DIAG_HERE, params.BMRB_dir, argv[++i], "params->BMRB_dir");
      if (!params.BMRB_dir.empty() && params.BMRB_dir.back() == '/') params.BMRB_dir.pop_back();
    } else if (std::strcmp(arg, "-gan") == 0) {
      params.gan = 1;
      tally_say(params.verbosity, level_always, stdout, msg_gan_warning);
    } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      print_usage(stdout, argv);
      std::exit(stdout_status(0));
    } else if (std::strcmp(arg, "-i") == 0) {
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-i");
      copy_option_value(DIAG_HERE, params.in_fname, argv[++i], "params->in_fname");
    } else if (std::strcmp(arg, "-o") == 0) {
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-o");
      copy_option_value(DIAG_HERE, params.out_fname, argv[++i], "params->out_fname");
    } else if (std::strcmp(arg, "-outliers") == 0) {
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-outliers");
      const char* value = argv[++i];
      char* end = nullptr;
      params.outliers = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(params.outliers > 0.0) ||
          !std::isfinite(params.outliers))
        fail_with_usage(params, argv, level_errors, msg_outliers_not_positive, value);
    } else if (std::strcmp(arg, "-pcc") == 0) {
      params.pcc = 1;
    } else if (std::strcmp(arg, "-plcc") == 0) {
      params.plcc = 1;
    } else if (std::strcmp(arg, "-ss") == 0) {
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-ss");
      copy_option_value(DIAG_HERE, params.structure_prefix.emplace(), argv[++i],
                        "params->structure_prefix");
    } else if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
      std::printf(msg_version, program_name(argv[0], "shifttally"), tally_release);
      std::exit(stdout_status(0));
    } else if (std::strcmp(arg, "-verb") == 0) {
      // The missing-value message names '-v', as it always has.
      if (!has_value) fail_with_usage(params, argv, level_errors, msg_option_value, "-v");
      const char* value = argv[++i];
      if (!(value[0] >= '0' && value[0] <= '9'))
        fail_with_usage(params, argv, level_errors, msg_verb_not_digit, verbosity_min,
                        verbosity_max, value);
      params.verbosity = leading_digits_value(value);
      if (params.verbosity > verbosity_max)
        fail_with_usage(params, argv, level_always, msg_verb_out_of_range, params.verbosity);
    } else {
      fail_with_usage(params, argv, level_errors, msg_unknown_tag, arg);
    }
  }
}

std::vector<std::string> output_files(const TallyParams& params) {
  std::vector<std::string> outputs = {params.out_fname};
  if (params.structure_prefix)
    for (int k = 0; k < structure_count; ++k)
      outputs.push_back(structure_file_name(*params.structure_prefix, k));
  if (params.plcc) outputs.push_back(latex_fname);
  return outputs;
}

void check_parameters(const TallyParams& params, char** argv) {
  if (params.BMRB_dir.empty()) fail_with_usage(params, argv, level_always, msg_bmrb_dir_mandatory);
  const std::vector<std::string> outputs = output_files(params);
  // An output that is the atom list would replace it with statistics.
  for (const std::string& output : outputs)
    if (output_names_input(output, params.in_fname))
      fail_with_usage(params, argv, level_always, msg_output_is_input, output.c_str(),
                      params.in_fname.c_str());
  // With -ss a run writes up to five files; two of them under one name would leave only the
  // one put in place last, and the other output would be lost without a word.
  if (!params.structure_prefix) return;
  for (std::size_t i = 0; i < outputs.size(); ++i)
    for (std::size_t j = i + 1; j < outputs.size(); ++j)
      if (same_output_file(outputs[i], outputs[j]))
        fail_with_usage(params, argv, level_always, msg_outputs_one_file, outputs[i].c_str(),
                        outputs[j].c_str());
}
