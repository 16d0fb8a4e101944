// spinlister: lists the spin systems of one NMR-STAR entry in the stream spintype reads.
#include <cstdio>
#include <string>
#include <vector>

#include "entry_residues.h"
#include "entry_sequence.h"
#include "messages.h"
#include "params.h"
#include "whole_file.h"
#include "stream_writer.h"

namespace {

// Creates a side file (truth, sequences); null after reporting why it cannot be created.
FILE* create_side_file(const std::string& fname) {
  FILE* fp = std::fopen(fname.c_str(), "w");
  if (fp == nullptr) std::fprintf(stderr, msg_cannot_create, fname.c_str());
  return fp;
}

// Closes a side file; false after reporting that it could not be written completely.
bool close_side_file(FILE* fp, const std::string& fname) {
  if (std::fclose(fp) == 0) return true;
  std::fprintf(stderr, msg_cannot_write, fname.c_str());
  return false;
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
  EntryResidues entry = read_entry_residues(params.entry_fname, text);
  for (const std::string& message : entry.messages) std::fputs(message.c_str(), stderr);
  if (entry.failed) return 1;

  if (!params.seq_fname.empty()) {
    std::vector<std::string> sequences = read_entry_sequences(text);
    if (sequences.empty()) std::fprintf(stderr, msg_no_sequence, params.entry_fname.c_str());
    FILE* fp = create_side_file(params.seq_fname);
    if (fp == nullptr) return 1;
    for (const std::string& sequence : sequences) std::fprintf(fp, "%s\n", sequence.c_str());
    if (!close_side_file(fp, params.seq_fname)) return 1;
  }
  FILE* truth = nullptr;
  if (!params.truth_fname.empty() && (truth = create_side_file(params.truth_fname)) == nullptr)
    return 1;
  write_spin_systems(stdout, truth, entry, filter, params.unknown);
  if (truth != nullptr && !close_side_file(truth, params.truth_fname)) return 1;
  return 0;
}
