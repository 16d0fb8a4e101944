// Fuzzes the atom list: the shared reader under both programs' rules, and the classifier's
// classes (keys, classes, atom numbering) built from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "atom_classes.h"
#include "atom_list.h"
#include "fuzz_support.h"
#include "input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const AtomListRules& rules : {spintype_atom_list_rules, shifttally_atom_list_rules}) {
    FILE* fp = fuzz_file(data, size);
    if (fp == nullptr) return 0;
    read_atom_list(fp, rules, "fuzz.in");
    std::fclose(fp);
  }
  FILE* fp = fuzz_file(data, size);
  if (fp == nullptr) return 0;
  ClassifierData classes;
  try {
    read_cs_to_analyse(fp, ClassFiles{"fuzz", "fuzz.in", "fuzz.out"}, classes);
  } catch (const InputError&) {
  }
  std::fclose(fp);
  return 0;
}
