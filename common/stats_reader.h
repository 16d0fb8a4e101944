// The statistics file side of the class statistics: read_stats reads the table written by
// shifttally (mean, standard deviation and missing fraction of every atom) and then, in a
// second pass over the same file, the covariance blocks, keeping only the lines and columns
// of the atoms that spintype's atom list selected. Values that no statistics file holds (not
// finite, negative spreads, incomplete blocks) are refused rather than read.
#pragma once

#include <cstdio>

#include "atom_classes.h"
#include "classifier_data.h"

// Reads files.stats_fname into the classes of data. Requires read_cs_to_analyse to have
// run. Allocates every class's arrays zero-filled; places every row's values and every
// covariance value at its atom's index, whatever the order of the rows; moves the atoms
// without a row behind the others (with a warning each), so that the engines' H, C and N
// blocks hold only atoms with statistics. Marks every class that has rows but no covariance
// block cov_missing, with a warning when files.needs_covariance. Throws InputError (input_error.h)
// on the errors of the file format (class_messages.h); an unopenable file ends the run (guarded
// open).
void read_stats(const ClassFiles& files, ClassifierData& data);

// The same over the open statistics file fp (named files.stats_fname in messages; it must be
// seekable, as it is read twice), which the caller closes.
void read_stats(FILE* fp, const ClassFiles& files, ClassifierData& data);
