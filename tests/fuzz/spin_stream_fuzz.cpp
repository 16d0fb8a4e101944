// Fuzzes the spin-system stream reader over the classes of a fixed atom list and statistics
// file. A refused stream ends in InputError, which the program turns into its message.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "atom_classes.h"
#include "fuzz_support.h"
#include "input/spin_reader.h"
#include "input_error.h"
#include "stats_reader.h"

namespace {

ClassifierData classes;  // read once; each input adds its spin systems, then they go

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const ClassFiles files{"fuzz", "fuzz.in", "fuzz.out"};
  FILE* atoms = fmemopen(const_cast<char*>(fuzz_atom_list), sizeof fuzz_atom_list - 1, "r");
  read_cs_to_analyse(atoms, files, classes);
  std::fclose(atoms);
  FILE* stats = fmemopen(const_cast<char*>(fuzz_statistics), sizeof fuzz_statistics - 1, "r");
  read_stats(stats, files, classes);
  std::fclose(stats);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz_text(data, size);
  try {
    read_input_values(classes, text);
  } catch (const InputError&) {
  }
  classes.vdata.clear();
  classes.spin_arrays.clear();
  classes.spin_count = 0;
  return 0;
}
