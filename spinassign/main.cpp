// spinassign: places the unassigned spin systems of a NEF file on the residues of its molecular
// system (sequential assignment). The steps run in the order their inputs need: the statistics
// (whose atom list says which NEF atoms count), the NEF file, the search, then the outputs, the
// table on standard output before the optional NEF file.
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>

#include "input/nef_input.h"
#include "input/statistics_input.h"
#include "messages.h"
#include "model/referencing.h"
#include "nef_spectra.h"
#include "options.h"
#include "output/assigned_nef.h"
#include "output/assignment_table.h"
#include "output/html_report.h"
#include "output/sparky_lists.h"
#include "output_file.h"
#include "program_name.h"
#include "replace_file.h"
#include "search/place_spin_systems.h"
#include "whole_file.h"

namespace {

// Warns when there are more spin systems to place than residues that can take one.
void warn_about_surplus(const NefInput& input) {
  int spins = 0, residues = 0;
  std::vector<char> fixed(input.sequence.residues.size(), 0);
  for (const SpinSystemShifts& spin : input.spins) {
    if (spin.fixed_residue >= 0)
      fixed[spin.fixed_residue] = 1;
    else if (has_scored_shift(spin))
      ++spins;
  }
  for (std::size_t r = 0; r < fixed.size(); ++r)
    residues += !fixed[r] && can_hold_spin_system(input.sequence.residues[r]);
  if (spins > residues) std::fprintf(stderr, msg_surplus, spins, residues, spins - residues);
}

// -reref: estimates the offsets of input's spin systems, says them on standard error (with a
// warning for a nucleus with too few shifts) and subtracts them from spins; returns them.
ReferencingOffsets rereference(const ShiftStatistics& statistics,
                               const StructureStatistics* structure, const NefInput& input,
                               const AssignOptions& options, std::vector<SpinSystemShifts>& spins) {
  const ReferencingOffsets offsets =
      estimate_offsets(statistics, structure, input.spins, input.sequence, options.energy);
  write_offsets(offsets, stderr);
  subtract_offsets(spins, statistics, offsets);
  return offsets;
}

// The -html report of the run, its settings with the offsets -reref found.
std::string report_text(const NefInput& input, const std::vector<SpinOutcome>& outcomes,
                        const AssignOptions& options, const ReferencingOffsets* offsets) {
  ReportContext context{options.nef_fname, report_settings(options), options.energy.noise_c};
  if (offsets != nullptr) {
    std::string line = offsets_line(*offsets);  // "# referencing offsets: C ...\n"
    line = line.substr(line.find(": ") + 2);
    line.pop_back();
    context.settings.push_back({"referencing offsets subtracted", line});
  }
  return html_report(input, outcomes, context);
}

// -sparky: the input's spectra, read before the search so that a fault stops the run before
// it; false after an error (messages printed).
bool read_spectra(const AssignOptions& options, std::string_view text, NefSpectra& spectra) {
  if (options.sparky_dir.empty()) return true;
  spectra = read_nef_spectra(options.nef_fname, text);
  bool failed = false;
  for (const PeakProblem& problem : spectra.problems) {
    std::fputs(problem.message.c_str(), stderr);
    failed = failed || problem.error;
  }
  if (spectra.lists.empty()) std::fprintf(stderr, msg_no_peak_lists, options.nef_fname.c_str());
  return !failed;
}

// -sparky: every list as an assigned Sparky file in the folder, all written before any
// replaces an earlier one; false after the message.
bool write_sparky_files(const std::string& dir, const std::vector<SparkyFile>& files) {
  if (files.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, msg_cannot_create_folder, dir.c_str());
    return false;
  }
  std::vector<OutputFile> outputs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string path = dir + "/" + files[i].name;
    const std::string& text = files[i].text;
    if (!output_open(outputs[i], path) ||
        std::fwrite(text.data(), 1, text.size(), outputs[i].fp) != text.size() ||
        !output_flush(outputs[i])) {
      std::fprintf(stderr, msg_cannot_write, path.c_str());
      for (std::size_t j = 0; j <= i; ++j) output_discard(outputs[j]);
      return false;
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i)
    if (!output_commit(outputs[i])) {
      std::fprintf(stderr, msg_cannot_write, outputs[i].target.c_str());
      for (std::size_t j = i + 1; j < outputs.size(); ++j) output_discard(outputs[j]);
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = program_name(argv[0], "spinassign");
  const CommandLine command = parse_command_line(argc, argv);
  if (command.action == CommandAction::help) {
    std::fputs(usage_text(name).c_str(), stdout);
    return stdout_status(0);
  }
  if (command.action == CommandAction::version) {
    std::printf(msg_version, name, spinassign_release);
    return stdout_status(0);
  }
  if (command.action == CommandAction::fail) {
    std::fputs((command.message + usage_text(name)).c_str(), stderr);
    return 1;
  }
  AssignOptions options = command.options;
  if (const std::string error = apply_shipped_defaults(options); !error.empty()) {
    std::fputs(error.c_str(), stderr);
    return 1;
  }
  if (const std::string error = input_error(options); !error.empty()) {
    std::fputs((error + usage_text(name)).c_str(), stderr);
    return 1;
  }

  const StatisticsRead statistics = read_shift_statistics(options.stats_fname, options.atoms_fname);
  if (!statistics.error.empty()) {
    std::fputs(statistics.error.c_str(), stderr);
    return 1;
  }
  std::string text;
  if (!read_whole_file(options.nef_fname.c_str(), text)) {
    std::fprintf(stderr, msg_cannot_read, options.nef_fname.c_str());
    return 1;
  }
  StructureStatisticsRead structure;
  if (!options.structure_prefix.empty()) {
    structure = read_structure_statistics(options.structure_prefix, options.atoms_fname,
                                          options.stats_fname, statistics.statistics);
    if (!structure.error.empty()) {
      std::fputs(structure.error.c_str(), stderr);
      return 1;
    }
  }
  const StructureStatistics* by_structure =
      options.structure_prefix.empty() ? nullptr : &structure.sets;
  const NefInput input = read_nef_input(options.nef_fname, text, statistics.statistics);
  for (const std::string& message : input.messages) std::fputs(message.c_str(), stderr);
  if (input.failed) return 1;
  NefSpectra spectra;
  if (!read_spectra(options, text, spectra)) return 1;
  warn_about_surplus(input);
  std::vector<SpinSystemShifts> spins = input.spins;
  ReferencingOffsets offsets;
  if (options.reref)
    offsets = rereference(statistics.statistics, by_structure, input, options, spins);

  Progress progress;
  if (isatty(fileno(stderr))) progress.stream = stderr;
  // The cost tables grow with the square of the spin systems: a protein too large for the
  // machine's memory ends with a message, not an abort.
  std::vector<SpinOutcome> outcomes;
  try {
    outcomes = place_spin_systems(statistics.statistics, by_structure, spins, input.sequence,
                                  options.energy, options.search, &progress);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, msg_out_of_memory, spins.size(), input.sequence.residues.size());
    return 1;
  }

  std::fputs(assignment_table(input, outcomes).c_str(), stdout);
  if (stdout_status(0) != 0) return 1;
  // The NEF file and the report are written whole before either replaces an earlier one.
  std::vector<FileText> files;
  if (!options.output_fname.empty())
    files.push_back({options.output_fname,
                     assigned_nef_text(text, input, outcomes, options.output_min_confidence)});
  if (!options.html_fname.empty())
    files.push_back({options.html_fname,
                     report_text(input, outcomes, options, options.reref ? &offsets : nullptr)});
  if (const int failed = replace_files(files); failed >= 0) {
    std::fprintf(stderr, msg_cannot_write, files[failed].path.c_str());
    return 1;
  }
  if (!options.sparky_dir.empty() &&
      !write_sparky_files(options.sparky_dir, assigned_sparky_files(spectra.lists, input, outcomes,
                                                                    options.output_min_confidence)))
    return 1;
  return 0;
}
