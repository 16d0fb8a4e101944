// spingroup: groups the peaks of an HSQC and triple-resonance spectra into spin systems, the
// step before spinassign. The steps run in the order their inputs need: the peak lists (from a
// NEF file, or Sparky lists with the sequence), the grouping, then the outputs: the notes on
// standard error, the table on standard output, and the NEF file last, put in place whole.
#include <cstdio>
#include <string>

#include "format_text.h"
#include "grouping/group_peaks.h"
#include "input/nef_peak_input.h"
#include "input/sparky_peak_input.h"
#include "messages.h"
#include "options.h"
#include "output/grouped_nef.h"
#include "output/notes.h"
#include "output/spin_table.h"
#include "output_file.h"
#include "program_name.h"
#include "replace_file.h"
#include "whole_file.h"

namespace {

// The input the options name, read and checked; a file that cannot be read fails.
PeakInput read_input(const GroupOptions& options) {
  if (!options.nef_fname.empty()) {
    std::string text;
    if (!read_whole_file(options.nef_fname.c_str(), text)) {
      PeakInput input;
      input.messages.push_back(format_text(msg_cannot_read, options.nef_fname.c_str()));
      input.failed = true;
      return input;
    }
    return read_nef_peak_input(options.nef_fname, text, options.keep);
  }
  return read_sparky_peak_input(options.peaks, options.sequence_fname, options.first);
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = program_name(argv[0], "spingroup");
  const CommandLine command = parse_command_line(argc, argv);
  if (command.action == CommandAction::help) {
    std::fputs(usage_text(name).c_str(), stdout);
    return stdout_status(0);
  }
  if (command.action == CommandAction::version) {
    std::printf(msg_version, name, spingroup_release);
    return stdout_status(0);
  }
  if (command.action == CommandAction::fail) {
    std::fputs((command.message + usage_text(name)).c_str(), stderr);
    return 1;
  }
  const GroupOptions& options = command.options;

  const PeakInput input = read_input(options);
  for (const std::string& message : input.messages) std::fputs(message.c_str(), stderr);
  if (input.failed) return 1;

  const Grouping grouping = group_peaks(input.spectra, options.grouping);
  std::fputs(offsets_text(input.spectra, grouping).c_str(), stderr);
  std::fputs(widened_text(options.grouping, grouping).c_str(), stderr);
  std::fputs(unplaced_text(input.spectra, grouping, options.output_fname).c_str(), stderr);

  const std::string nef = grouped_nef_text(input, grouping, options.output_fname);
  std::fputs(spin_table(grouping).c_str(), stdout);
  if (stdout_status(0) != 0) return 1;
  if (!replace_file(options.output_fname, nef)) {
    std::fprintf(stderr, msg_cannot_write, options.output_fname.c_str());
    return 1;
  }
  return 0;
}
