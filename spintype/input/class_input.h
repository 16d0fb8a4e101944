// spintype's side of the shared class readers (atom_classes.h, stats_reader.h): it names the
// files of the command line and ends the run on a file they refuse, so the guarded checks and
// the messages read as spintype's own.
#pragma once

#include "classifier_data.h"
#include "input/params.h"

// Reads the atom list (-af) and then the statistics file (-sf) named in params into data's
// classes. A refused file: its message on standard error, exit status 1.
void read_class_input(const ClassifierParams& params, ClassifierData& data);
