// The atom list side of spintype's input: read_cs_to_analyse turns the atom list (-af) into
// atom keys, classes (one per residue group, numbered in file order) and the process-wide name
// registry that the statistics and spin-system readers look names up in.
#pragma once

#include "name_registry.h"
#include "params.h"
#include "records.h"

// Room for one key: three tokens of at most 15 characters, two blanks and the terminator.
inline constexpr int key_slot_size = 3 * 15 + 2 + 1;

// The process-wide registry: residue code -> class (-2 while no class is attached), atom key
// -> atom index within its class. Filled by read_cs_to_analyse, read by the other readers.
NameRegistry& spintype_registry();

// Reads the atom list named params.input_atoms_fname: fills cs_keys, res_num, cs_num,
// key_count, class_count, allocates sdata (zero-filled) and sets every class's atom_num.
// Exits with status 1 on an unreadable file, no entry, an unknown residue or a residue whose
// atoms are split into several groups; warns when repeated keys were dropped.
void read_cs_to_analyse(const ClassifierParams& params, ClassifierData& data);
