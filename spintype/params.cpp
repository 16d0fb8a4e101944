/*
 * Parses the command line into ClassifierParams and prints usage or version text. Mode flags and
 * -unmeasured set integer switches. -af and -sf copy their value into guarded allocations held by
 * params, while -seq keeps a pointer into argv itself. Help and version exit with status 0. An
 * unknown argument, or an option without its value, prints usage to stderr and exits with status
 * 1.
 */
#include "params.h"

#include <cstdlib>
#include <cstring>

#include "guarded.h"
#include "messages.h"
#include "program_name.h"

namespace {

// Never returns, so callers read argv[++i] after the check without a further guard.
[[noreturn]] void missing_value(char** argv, const char* option) {
  std::fprintf(stderr, msg_option_value, option);
  print_usage(stderr, argv);
  std::exit(1);
}

}  // namespace

// Resets every field to its default by assigning a value-initialised ClassifierParams.
void init_parameters(ClassifierParams& params) { params = ClassifierParams{}; }

void print_usage(FILE* stream, char** argv) {
  std::fprintf(stream, usage_line, program_name(argv[0], "spintype"));
  for (const char* text : usage_body) std::fputs(text, stream);
  std::fprintf(stream, usage_version_line, spintype_release);
  std::fputs(usage_note, stream);
}

void process_command_line(int argc, char** argv, ClassifierParams& params) {
  // Arguments are scanned left to right in any order; a repeated switch just sets its flag again.
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-cfpd") == 0) {
      params.cfpd = 1;
    } else if (std::strcmp(arg, "-cfpi") == 0) {
      params.cfpi = 1;
    } else if (std::strcmp(arg, "-cspd") == 0) {
      params.cspd = 1;
    } else if (std::strcmp(arg, "-cspi") == 0) {
      params.cspi = 1;
    } else if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      print_usage(stdout, argv);
      std::exit(0);
    } else if (std::strcmp(arg, "-af") == 0) {
      // The count is checked before ++i, so argv is never read past argc - 1.
      if (i + 1 >= argc) missing_value(argv, "-af");
      const char* value = argv[++i];
      // A repeated -af replaces the earlier name.
      if (params.input_atoms_fname != nullptr)
        GUARDED_RELEASE(params.input_atoms_fname, "params->input_atoms_fname");
      params.input_atoms_fname =
          GUARDED_ALLOC(char, std::strlen(value) + 1, "params->input_atoms_fname");
      std::strcpy(params.input_atoms_fname, value);
    } else if (std::strcmp(arg, "-sf") == 0) {
      if (i + 1 >= argc) missing_value(argv, "-sf");
      const char* value = argv[++i];
      if (params.shifttally_fname != nullptr)
        GUARDED_RELEASE(params.shifttally_fname, "params->shifttally_fname");
      params.shifttally_fname =
          GUARDED_ALLOC(char, std::strlen(value) + 1, "params->shifttally_fname");
      std::strcpy(params.shifttally_fname, value);
    } else if (std::strcmp(arg, "-seq") == 0) {
      if (i + 1 >= argc) missing_value(argv, "-seq");
      // Unlike -af and -sf, the name is not copied: it points into argv and stays valid only as
      // long as argv does.
      params.seq_fname = argv[++i];
    } else if (std::strcmp(arg, "-unmeasured") == 0) {
      params.unmeasured = 1;
    } else if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
      std::printf(msg_version, program_name(argv[0], "spintype"), spintype_release);
      std::exit(0);
    } else {
      // Anything unmatched, including a stray value after a switch that takes none, is reported
      // and ends the run.
      std::fprintf(stderr, msg_unknown_tag, arg);
      print_usage(stderr, argv);
      std::exit(1);
    }
  }
}
