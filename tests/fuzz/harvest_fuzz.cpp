// Fuzzes shifttally's harvest of one entry file (2.1 line by line, 3.x read whole) into the
// statistics of a fixed atom list. An entry the harvest refuses ends in InputError, which the
// program turns into its error message.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "atoms.h"
#include "command_line.h"
#include "fuzz_support.h"
#include "harvest.h"
#include "input_error.h"
#include "tally_data.h"

namespace {

TallyParams params;
TallyData prepared;  // the atom list read and registered, nothing harvested

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  init_parameters(params);
  params.verbosity = 0;
  params.in_fname = fuzz_temp_file(fuzz_atom_list);
  get_atoms_to_analyse(params, prepared);
  init_htbl_AA3(prepared, params);
  init_htbl(prepared, params);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FILE* fp = fuzz_file(data, size);
  if (fp == nullptr) return 0;
  TallyData tally = prepared;
  HarvestScratch scratch;
  prepare_harvest(tally, scratch);
  scratch.path = "fuzz.str";
  try {
    harvest_entry(tally, params, fp, scratch);
  } catch (const InputError&) {
  }
  std::fclose(fp);
  return 0;
}
