// The spin-system stream that spintype reads on its standard input: one <res> record per
// residue, with one <cs> list per atom type (H, C, N) that has shifts. spintype relies on the
// type attribute standing first on the <res line, on "  <cs " lines carrying type and n, and on
// the values following on the next line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "atom_filter.h"
#include "entry_residues.h"

// Writes the records of entry to out (and, when truth is not null, one line per record to it:
// record number, residue number, residue label, tab-separated; for a NEF file record number,
// chain, sequence code, label). Chains and sequence codes are written as tsv_field gives them
// (a tab or line break in a NEF name becomes \t or \n). Residues without a kept shift
// get no record. With unknown, records carry type="UNK" and neither number nor label.
// Returns the number of records written.
int write_spin_systems(FILE* out, FILE* truth, const EntryResidues& entry, const AtomFilter& filter,
                       bool unknown);
