#include "params.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "program_name.h"

namespace {

void print_usage(FILE* stream, char** argv) {
  std::fprintf(stream, msg_usage, program_name(argv[0], "spinlister"));
  std::fprintf(stream, usage_version_line, spinlister_release);
}

[[noreturn]] void fail(char** argv) {
  print_usage(stderr, argv);
  std::exit(1);
}

}  // namespace

void process_command_line(int argc, char** argv, SpinlisterParams& params) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      print_usage(stdout, argv);
      std::exit(0);
    }
    if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
      std::printf(msg_version, program_name(argv[0], "spinlister"), spinlister_release);
      std::exit(0);
    }
    if (std::strcmp(arg, "-unknown") == 0) {
      params.unknown = true;
    } else if (std::strcmp(arg, "-af") == 0 || std::strcmp(arg, "-truth") == 0 ||
               std::strcmp(arg, "-seq") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, msg_option_value, arg);
        fail(argv);
      }
      std::string& value = arg[1] == 'a'   ? params.atoms_fname
                           : arg[1] == 't' ? params.truth_fname
                                           : params.seq_fname;
      value = argv[++i];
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
}
