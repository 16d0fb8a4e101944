// Fuzzes the statistics file reader (table rows, covariance blocks) over the classes of a fixed
// atom list. A refused file ends in InputError, which the program turns into its message.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "atom_classes.h"
#include "fuzz_support.h"
#include "input_error.h"
#include "stats_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ClassFiles files{"fuzz", "fuzz.in", "fuzz.out"};
  ClassifierData classes;
  FILE* atoms = fmemopen(const_cast<char*>(fuzz_atom_list), sizeof fuzz_atom_list - 1, "r");
  read_cs_to_analyse(atoms, files, classes);
  std::fclose(atoms);
  FILE* fp = fuzz_file(data, size);
  if (fp != nullptr) {
    try {
      read_stats(fp, files, classes);
    } catch (const InputError&) {
    }
    std::fclose(fp);
  }
  return 0;
}
