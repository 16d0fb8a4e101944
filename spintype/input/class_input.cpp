/*
 * Reads the atom list, then the statistics file, then the structure statistics only when a prefix
 * was given, all reported under DIAG_UNIT.
 */
#include "input/class_input.h"

#include "atom_classes.h"
#include "stats_reader.h"

void read_class_input(const ClassifierParams& params, ClassifierData& data,
                      StructureStats* structure) {
  const ClassFiles files{DIAG_UNIT, params.input_atoms_fname, params.shifttally_fname};
  read_cs_to_analyse(files, data);
  read_stats(files, data);
  if (params.structure_prefix)
    read_structure_stats(files, *params.structure_prefix, data, *structure);
}
