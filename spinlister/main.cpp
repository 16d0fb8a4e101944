// spinlister: lists the spin systems of one NMR-STAR entry in the stream spintype reads.
#include <cstdio>

#include "entry_residues.h"
#include "params.h"
#include "stream_writer.h"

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
  EntryResidues entry = read_entry_residues(params.entry_fname);
  for (const std::string& message : entry.messages) std::fputs(message.c_str(), stderr);
  if (entry.failed) return 1;

  FILE* truth = nullptr;
  if (!params.truth_fname.empty()) {
    truth = std::fopen(params.truth_fname.c_str(), "w");
    if (truth == nullptr) {
      std::fprintf(stderr, "Error: unable to create file '%s'.\n", params.truth_fname.c_str());
      return 1;
    }
  }
  write_spin_systems(stdout, truth, entry, filter, params.unknown);
  if (truth != nullptr && std::fclose(truth) != 0) {
    std::fprintf(stderr, "Error: unable to write file '%s'.\n", params.truth_fname.c_str());
    return 1;
  }
  return 0;
}
