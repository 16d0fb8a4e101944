// The atom list side of the class statistics: read_cs_to_analyse turns the atom list (spintype
// -af) into atom keys, classes (one per residue group, numbered in file order) and the
// process-wide name registry that the statistics and spin-system readers look names up in.
// Shared by the programs that score spin systems against the classes (spintype first).
#pragma once

#include <cstdio>

#include "classifier_data.h"
#include "name_registry.h"

// Room for one key: three tokens of at most 15 characters, two blanks and the terminator.
inline constexpr int key_slot_size = 3 * 15 + 2 + 1;

// The files the class readers read, and the program their guarded checks name.
struct ClassFiles {
  const char* unit = nullptr;         // program named in location lines ("spintype")
  const char* atoms_fname = nullptr;  // atom list (spintype -af)
  const char* stats_fname = nullptr;  // statistics file written by shifttally (spintype -sf)
  bool needs_covariance = true;       // the caller scores covariances: a missing block is said
};

// The process-wide registry: residue code -> class (-2 while no class is attached), atom key
// -> atom index within its class. Filled by read_cs_to_analyse, read by the other readers.
NameRegistry& class_registry();

// Reads the atom list named files.atoms_fname: fills cs_keys, res_num, cs_num, key_count,
// class_count and class_residue, allocates sdata (zero-filled) and sets every class's atom_num.
// Classes are numbered in the order of the list's residue groups and labelled by their residue;
// within a class the atoms are numbered H first, then C, then N, each type in list order. Throws
// InputError (input_error.h) on no entry, an unknown residue or a residue whose atoms are
// split into several groups; an unreadable file ends the process (guarded open). Warns on
// standard error when repeated keys were dropped.
void read_cs_to_analyse(const ClassFiles& files, ClassifierData& data);

// The same over the open atom list fp (named files.atoms_fname in messages), which the caller
// closes.
void read_cs_to_analyse(FILE* fp, const ClassFiles& files, ClassifierData& data);
