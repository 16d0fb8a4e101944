// The atom name tally of an entry's shift rows and the choice of the table's columns: names
// are counted over their first 4 characters, sorted most frequent first, and every name that
// occurs more often than a quarter of the residue count becomes a column; the rest of the
// shifts go to the "Others" column. Grows with the entry (no limit on rows or names).
#pragma once

#include <string>
#include <vector>

#include "coilkit_records.h"

// Distinct atom names (first 4 characters) in order of first appearance, each with i = its
// number of occurrences - 1, then stably sorted by that count, largest first.
std::vector<NAME_NUM_ITEM> tally_names(const std::vector<BMRB_ITEM>& rows);

// Number of places where a row's residue number differs from the next row's (the last row is
// compared with 0): the residue count of an entry whose rows are grouped by residue.
int count_residues(const std::vector<BMRB_ITEM>& rows);

// Writes one "#  [name,occurrences]" line per tallied name to errout.
void write_tally(const std::vector<NAME_NUM_ITEM>& tally);

// The column names: the leading tallied names whose count is at least nress / 4 (truncated),
// that is which occur more than nress / 4 times. Below 4 residues every name is a column.
std::vector<std::string> choose_columns(const std::vector<NAME_NUM_ITEM>& tally, int nress);
