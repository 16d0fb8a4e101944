// spintype's side of the shared class readers (atom_classes.h, stats_reader.h,
// structure_stats.h): it names the files of the command line and the program, so the guarded
// checks and the messages read as spintype's own.
#pragma once

#include "classifier_data.h"
#include "input/params.h"
#include "structure_stats.h"

// Reads the atom list (-af) and then the statistics file (-sf) named in params into data's
// classes, and with -ss the three files of the prefix into structure (structure_stats.h).
// Throws InputError (input_error.h) with the message of a refused file. REQUIRES: structure
// given when params holds -ss.
void read_class_input(const ClassifierParams& params, ClassifierData& data,
                      StructureStats* structure = nullptr);
