// spintype: classifies the spin systems of a protein (standard input) by amino-acid type,
// from the statistics file written by shifttally (-sf) and the atom list (-af), optionally
// with the protein's sequence (-seq).
#include "input/class_input.h"
#include "modes/classify.h"
#include "input/params.h"
#include "classifier_data.h"
#include "sequence/sequence_file.h"
#include "input/spin_reader.h"

int main(int argc, char** argv) {
  // The records own everything they point to and live until main returns.
  ClassifierParams params;
  ClassifierData data;
  init_parameters(params);
  process_command_line(argc, argv, params);
  read_class_input(params, data);
  read_input_values(data);
  if (params.seq_fname) read_sequence(params.seq_fname->c_str(), data.sequence.emplace());
  run_requested_modes(params, data);
  return 0;
}
