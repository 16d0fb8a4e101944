// spintype: classifies the spin systems of a protein (standard input) by amino-acid type,
// from the statistics file written by shifttally (-sf, or the three files of -ss) and the atom
// list (-af), optionally with the protein's sequence (-seq).
#include <optional>

#include "classifier_data.h"
#include "diagnostics.h"
#include "input/class_input.h"
#include "input/params.h"
#include "input/spin_reader.h"
#include "input_error.h"
#include "modes/classify.h"
#include "output_file.h"
#include "sequence/sequence_file.h"

int main(int argc, char** argv) {
  // The records own everything they point to and live until main returns.
  ClassifierParams params;
  ClassifierData data;
  init_parameters(params);
  process_command_line(argc, argv, params);
  std::optional<StructureStats> structure;  // -ss: the statistics, in place of -sf's
  if (params.structure_prefix) structure.emplace();
  StructureStats* by_structure = structure ? &*structure : nullptr;
  // The one place where a refused input ends the run: the readers hand their message up.
  try {
    read_class_input(params, data, by_structure);
    read_input_values(data);
    if (params.seq_fname) read_sequence(params.seq_fname->c_str(), data.sequence.emplace());
  } catch (const InputError& refused) {
    fail("%s", refused.message.c_str());
  }
  run_requested_modes(params, data, by_structure);
  // The report is on standard output: the run succeeds only if all of it arrived.
  return stdout_status(0);
}
