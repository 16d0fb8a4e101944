// The input NEF file with the answer written into it, the file a user loads back into their
// assignment software: each placed spin system's own rows under its residue (chain, sequence
// code, residue name), the i-1 copies of placed spin systems left out (kept as they were for a
// spin system without own rows, whose shifts would else leave the file), every other byte as it
// was (unplaced and fixed spin systems, other save frames, comments, layout).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/nef_input.h"
#include "search/consensus.h"

// The rewritten text of text (read into input) for outcomes (one per spin system of input).
std::string assigned_nef_text(std::string_view text, const NefInput& input,
                              const std::vector<SpinOutcome>& outcomes);
