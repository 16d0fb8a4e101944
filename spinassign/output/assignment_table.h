// The table on standard output: one line per input spin system, in input order, after the
// header line: spin system, chain, sequence code, residue name, confidence (%.2f), status and
// the alternatives the searches found, with their shares ("46:0.25,52:0.25", "." for none).
// Names are written as tsv_field gives them (a tab or line break in a name becomes \t or \n),
// so that every line has its seven columns.
#pragma once

#include <string>
#include <vector>

#include "input/nef_input.h"
#include "search/consensus.h"

// Confidence from which a placement is called confident: chosen on the cross-validated
// evaluation of docs/assignment.md so that confident placements are right at least 99% of the
// time on CA/CB spin systems there.
inline constexpr double confident_threshold = 0.8;

// The status word of a spin system: fixed (the input assigns it), unassigned (no residue),
// confident (the confidence, rounded to two decimals as the table prints it, at least
// confident_threshold) or tentative.
const char* placement_status(const SpinSystemShifts& spin, const SpinOutcome& outcome);

// The whole table for the spin systems of input and their outcomes (same order). Residues are
// named by sequence code, by "chain:code" in the alternatives when the sequence has several
// chains; "." stands for no residue.
std::string assignment_table(const NefInput& input, const std::vector<SpinOutcome>& outcomes);
