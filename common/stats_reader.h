// The statistics file side of the class statistics: read_stats reads the table written by
// shifttally (mean, standard deviation and missing fraction of every atom) and then, in a
// second pass over the same file, the covariance blocks, keeping only the lines and columns
// of the atoms that spintype's atom list selected.
#pragma once

#include "atom_classes.h"
#include "classifier_data.h"

// Reads files.stats_fname into the classes of data. Requires read_cs_to_analyse to have
// run. Allocates every class's arrays zero-filled, so atoms without a row keep mean, deviation
// and missing fraction 0 and matrix elements without a value keep 0. Warns about every class
// that has rows but no covariance block and marks it cov_missing. Exits with status 1 on the
// errors of the file format (class_messages.h).
void read_stats(const ClassFiles& files, ClassifierData& data);
