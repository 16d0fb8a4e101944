// spinlister: lists the spin systems of one NMR-STAR entry in the stream spintype reads, or
// (-nef) writes them as simulated unassigned spin systems in a NEF file, or (-peaks, -sparky)
// simulates the peak lists they come from.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "entry_chains.h"
#include "entry_residues.h"
#include "entry_sequence.h"
#include "messages.h"
#include "output_file.h"
#include "params.h"
#include "peak_simulator.h"
#include "sparky_writer.h"
#include "spin_simulator.h"
#include "star_reader.h"
#include "stream_writer.h"
#include "whole_file.h"

namespace {

// Opens a side file (truth, sequences); false after reporting why it cannot be created.
bool open_side_file(OutputFile& out, const std::string& fname) {
  if (output_open(out, fname)) return true;
  std::fprintf(stderr, msg_cannot_create, fname.c_str());
  return false;
}

// Puts a side file in place; false after reporting that it could not be written completely
// (the file that was there before is then left as it was).
bool close_side_file(OutputFile& out) {
  if (output_commit(out)) return true;
  std::fprintf(stderr, msg_cannot_write, out.target.c_str());
  return false;
}

// Writes text to out, opened on fname, without putting it in place; false after the message
// (and with nothing left behind) when it cannot be written whole.
bool write_pending(OutputFile& out, const std::string& fname, const std::string& text) {
  if (output_open(out, fname) && std::fwrite(text.data(), 1, text.size(), out.fp) == text.size() &&
      output_flush(out))
    return true;
  output_discard(out);
  std::fprintf(stderr, msg_cannot_write, fname.c_str());
  return false;
}

// The entry's assigned residues in their chains: what both simulations start from.
struct ChainedEntry {
  std::vector<EntryPolymer> polymers;
  EntryResidues assigned;  // a NEF file's unassigned spin systems have no truth
  EntryChains chains;      // points into polymers
};

// Fills chained from the entry text and its residues; false after the error (the warnings of
// residues left out are printed either way).
bool chain_entry(const SpinlisterParams& params, const std::string& text,
                 const EntryResidues& entry, ChainedEntry& chained) {
  chained.polymers = read_entry_polymers(text);
  chained.assigned = entry;
  std::erase_if(chained.assigned.residues, [](const ListedResidue& r) { return !r.assigned; });
  chained.chains = entry_chains(chained.assigned, chained.polymers, params.entry_fname);
  for (const std::string& warning : chained.chains.warnings) std::fputs(warning.c_str(), stderr);
  if (chained.chains.error.empty()) return true;
  std::fputs(chained.chains.error.c_str(), stderr);
  return false;
}

// -nef: the simulated spin systems to their NEF file and, with -truth, where each came from.
// Nothing is written when the entry gives no spin system; both files are written whole before
// either replaces an earlier one. Returns the exit status.
int write_simulation(const SpinlisterParams& params, const std::string& text,
                     const EntryResidues& entry, const AtomFilter& filter) {
  ChainedEntry chained;
  if (!chain_entry(params, text, entry, chained)) return 1;
  const Simulation simulation =
      simulate_spin_systems(chained.assigned, chained.chains, filter, params.simulation);
  if (simulation.truth.empty()) {
    std::fprintf(stderr, msg_no_spin_system, params.entry_fname.c_str());
    return 1;
  }
  OutputFile nef, truth_file;
  if (!write_pending(nef, params.nef_fname, nef_text(simulation.document))) return 1;
  if (!params.truth_fname.empty()) {
    std::string truth = "# spin_system\tchain\tsequence_code\tresidue_name\n";
    for (const SimulatedTruth& t : simulation.truth)
      truth +=
          t.spin_system + "\t" + t.chain + "\t" + t.sequence_code + "\t" + t.residue_name + "\n";
    if (!write_pending(truth_file, params.truth_fname, truth)) {
      output_discard(nef);
      return 1;
    }
  }
  for (OutputFile* out : {&nef, &truth_file}) {
    if (out->fp == nullptr) continue;
    if (!output_commit(*out)) {
      output_discard(truth_file);
      std::fprintf(stderr, msg_cannot_write, out->target.c_str());
      return 1;
    }
  }
  return 0;
}

// Puts every pending file in place, in order; on a failure the ones not yet in place are
// discarded. Returns the exit status.
int commit_all(std::vector<OutputFile>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (output_commit(outputs[i])) continue;
    std::fprintf(stderr, msg_cannot_write, outputs[i].target.c_str());
    for (std::size_t j = i + 1; j < outputs.size(); ++j) output_discard(outputs[j]);
    return 1;
  }
  return 0;
}

// -peaks, -sparky: the simulated peak lists as a NEF file and as Sparky lists, with -truth
// where each peak came from. Every file is written whole before any replaces an earlier one.
// Returns the exit status.
int write_peak_simulation(const SpinlisterParams& params, const std::string& text,
                          const EntryResidues& entry) {
  ChainedEntry chained;
  if (!chain_entry(params, text, entry, chained)) return 1;
  const PeakSimulation simulation =
      simulate_peak_lists(chained.assigned, chained.chains, params.experiments,
                          peak_error_model(params.errors), params.simulation.seed);
  if (simulation.amides.empty()) {
    std::fprintf(stderr, msg_no_peak, params.entry_fname.c_str());
    return 1;
  }
  for (const PeakList& list : simulation.document.peak_lists)
    if (list.peaks.empty())
      std::fprintf(stderr, msg_empty_peak_list, experiment_short_name(list.experiment),
                   params.entry_fname.c_str());
  std::vector<std::pair<std::string, std::string>> files;  // name, contents
  if (!params.peaks_fname.empty())
    files.emplace_back(params.peaks_fname, nef_text(simulation.document));
  if (!params.sparky_dir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(params.sparky_dir, error);
    if (error) {
      std::fprintf(stderr, msg_cannot_create_folder, params.sparky_dir.c_str());
      return 1;
    }
    for (const PeakList& list : simulation.document.peak_lists)
      files.emplace_back(params.sparky_dir + "/" + experiment_short_name(list.experiment) + ".list",
                         sparky_list_text(sparky_order(list)));
  }
  if (!params.truth_fname.empty())
    files.emplace_back(params.truth_fname, peak_truth_text(simulation));
  std::vector<OutputFile> outputs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!write_pending(outputs[i], files[i].first, files[i].second)) {
      for (std::size_t j = 0; j < i; ++j) output_discard(outputs[j]);
      return 1;
    }
  return commit_all(outputs);
}

}  // namespace

int main(int argc, char** argv) {
  SpinlisterParams params;
  process_command_line(argc, argv, params);

  AtomFilter filter;
  if (!params.atoms_fname.empty()) {
    std::string error;
    filter = read_atom_filter(params.atoms_fname.c_str(), error);
    if (!error.empty()) {
      std::fputs(error.c_str(), stderr);
      return 1;
    }
  }
  std::string text;
  if (!read_whole_file(params.entry_fname.c_str(), text)) {
    std::fprintf(stderr, msg_cannot_read, params.entry_fname.c_str());
    return 1;
  }
  if (!is_star_text(text)) {
    std::fprintf(stderr, msg_not_an_entry, params.entry_fname.c_str());
    return 1;
  }
  EntryResidues entry = read_entry_residues(params.entry_fname, text);
  for (const std::string& message : entry.messages) std::fputs(message.c_str(), stderr);
  if (entry.failed) return 1;

  // The side files replace earlier ones only when the whole run succeeded.
  OutputFile sequence_file, truth_file;
  if (!params.seq_fname.empty()) {
    std::vector<std::string> sequences = read_entry_sequences(text);
    if (sequences.empty()) std::fprintf(stderr, msg_no_sequence, params.entry_fname.c_str());
    if (!open_side_file(sequence_file, params.seq_fname)) return 1;
    for (const std::string& sequence : sequences)
      std::fprintf(sequence_file.fp, "%s\n", sequence.c_str());
  }
  if (!params.nef_fname.empty() || !params.peaks_fname.empty() || !params.sparky_dir.empty()) {
    // The sequence file is checked first, and replaces an earlier one only after the NEF file.
    if (sequence_file.fp != nullptr && !output_flush(sequence_file)) {
      std::fprintf(stderr, msg_cannot_write, sequence_file.target.c_str());
      output_discard(sequence_file);
      return 1;
    }
    const int status = params.nef_fname.empty() ? write_peak_simulation(params, text, entry)
                                                : write_simulation(params, text, entry, filter);
    if (status != 0) output_discard(sequence_file);
    if (status != 0 || sequence_file.fp == nullptr) return status;
    return close_side_file(sequence_file) ? 0 : 1;
  }
  if (!params.truth_fname.empty() && !open_side_file(truth_file, params.truth_fname)) {
    output_discard(sequence_file);
    return 1;
  }
  write_spin_systems(stdout, truth_file.fp, entry, filter, params.unknown);
  // Every output is checked before any side file replaces an earlier one.
  bool written = stdout_status(0) == 0;
  for (OutputFile* side : {&sequence_file, &truth_file})
    if (written && side->fp != nullptr && !output_flush(*side)) {
      std::fprintf(stderr, msg_cannot_write, side->target.c_str());
      written = false;
    }
  for (OutputFile* side : {&sequence_file, &truth_file}) {
    if (side->fp == nullptr) continue;
    if (!written)
      output_discard(*side);
    else if (!close_side_file(*side))
      written = false;
  }
  return written ? 0 : 1;
}
