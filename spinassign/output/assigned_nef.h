// The input NEF file with the answer written into it, the file a user loads back into their
// assignment software. Each written placement (one whose confidence reaches the -o-min bound)
// moves its spin system's own rows under its residue (chain, sequence code, residue name); its
// i-1 copies go under the residue before when that residue holds no spin system (a proline,
// say, whose only shifts they are; the first row of each atom), and are left out otherwise;
// every peak or restraint that names the spin system ("@13", "@13-1") names the residues
// instead. A spin system with copies alone keeps its rows as they were, so that no shift leaves
// the file. Every other byte stays as it was: unplaced, tentative (below the bound) and fixed
// spin systems with their peaks, rows of residues the molecular system lacks, other save
// frames, comments, layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/nef_input.h"
#include "search/consensus.h"

// Whether the placement of spin (outcome) is written to the assigned file: it is placed, not
// fixed, and its confidence, rounded to two decimals as the table prints it, reaches
// min_confidence.
bool placement_written(const SpinSystemShifts& spin, const SpinOutcome& outcome,
                       double min_confidence);

// The rewritten text of text (read into input) for outcomes (one per spin system of input),
// writing the placements whose confidence reaches min_confidence.
std::string assigned_nef_text(std::string_view text, const NefInput& input,
                              const std::vector<SpinOutcome>& outcomes, double min_confidence);
