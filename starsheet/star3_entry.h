// The reading of an NMR-STAR 3 entry, which gives the converter what the line state machine
// gives it for a 2.1 entry: the entry's title and citation titles, its sample-condition and
// chemical-shift referencing loops copied as "#" lines in file order, the entry's own "#" lines
// passed to errout, and the shift rows of the first assigned shift list, kept by the same rule
// (all seven values convert, so a row whose ambiguity code is "." is left out).
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "coilkit_records.h"

// Reads the entry text (named name in messages): copies its descriptive parts to out and
// appends the kept shift rows to rows. What the STAR reader finds wrong goes to errout as
// "Warning: " (repaired) or "Error: " (the rest of the entry is not read) lines with the line.
void read_star3_entry(std::string_view text, const char* name, FILE* out,
                      std::vector<BMRB_ITEM>& rows);
