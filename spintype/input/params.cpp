/*
 * Parses spintype's arguments into a ClassifierParams record, and prints usage or version text and
 * exits on help, version, an unknown option or a missing value. The -af and -sf names are copied
 * into the record's own character vectors so that their pointers depend on the record and not on
 * argv, while the -seq and -ss values are kept as strings. Mode flags are only ever set from 0 to
 * 1.
 */
#include "input/params.h"

#include <cstdlib>
#include <cstring>

#include "guarded.h"
#include "messages.h"
#include "output_file.h"
#include "program_name.h"

namespace {

[[noreturn]] void missing_value(char** argv, const char* option) {
  std::fprintf(stderr, msg_option_value, option);
  print_usage(stderr, argv);
  std::exit(1);
}

// Makes slot point at a copy of value held in text: a repeated option replaces the name.
// Checks report at where (the option's place in process_command_line) under expr.
void store_name(DiagLocation where, char*& slot, std::vector<char>& text, const char* value,
                const char* expr) {
  // Resizing can move the buffer, so slot is set only after the copy; a repeated option reuses the
  // same vector and replaces the earlier pointer.
  guarded_resize_at(where, text, std::strlen(value) + 1, expr);
  std::strcpy(text.data(), value);
  slot = text.data();
}

}  // namespace

// Assigning a fresh record moves it in, which the record's deleted copy assignment still allows.
void init_parameters(ClassifierParams& params) { params = ClassifierParams{}; }

void print_usage(FILE* stream, char** argv) {
  std::fprintf(stream, usage_line, program_name(argv[0], "spintype"));
  for (const char* text : usage_body) std::fputs(text, stream);
  std::fprintf(stream, usage_version_line, spintype_release);
  std::fputs(usage_note, stream);
}

void process_command_line(int argc, char** argv, ClassifierParams& params) {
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
      std::exit(stdout_status(0));
    } else if (std::strcmp(arg, "-af") == 0) {
      // An option that needs a value fails when it is the last argument: with argc 2 and -af at i
      // = 1, 1 + 1 >= 2 holds.
      if (i + 1 >= argc) missing_value(argv, "-af");
      store_name(DIAG_HERE, params.input_atoms_fname, params.input_atoms_fname_text, argv[++i],
                 "params->input_atoms_fname");
    } else if (std::strcmp(arg, "-sf") == 0) {
      if (i + 1 >= argc) missing_value(argv, "-sf");
      store_name(DIAG_HERE, params.shifttally_fname, params.shifttally_fname_text, argv[++i],
                 "params->shifttally_fname");
    } else if (std::strcmp(arg, "-seq") == 0) {
      if (i + 1 >= argc) missing_value(argv, "-seq");
      params.seq_fname = argv[++i];
    } else if (std::strcmp(arg, "-unmeasured") == 0) {
      params.unmeasured = 1;
    } else if (std::strcmp(arg, "-ss") == 0) {
      if (i + 1 >= argc) missing_value(argv, "-ss");
      params.structure_prefix = argv[++i];
    } else if (std::strcmp(arg, "-reref") == 0) {
      params.reref = 1;
    } else if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "--version") == 0) {
      std::printf(msg_version, program_name(argv[0], "spintype"), spintype_release);
      std::exit(stdout_status(0));
    } else {
      // Any unmatched argument, a stray file name included, stops the run with the usage text on
      // stderr.
      std::fprintf(stderr, msg_unknown_tag, arg);
      print_usage(stderr, argv);
      std::exit(1);
    }
  }
}
