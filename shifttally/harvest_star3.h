// Harvesting an NMR-STAR 3 entry. The entry is read whole before anything is taken from it, so
// an entry the STAR reader cannot read to its end (an unterminated quote or text block)
// contributes nothing instead of half its shifts. Every assigned shift list is harvested, as
// every 2.1 loop is, each row in the terms of a 2.1 row (methyl groups under their 2.1
// pseudo-atom names) through the same take_shift_row.
#pragma once

#include <string_view>

#include "harvest.h"

// How an NMR-STAR 3 entry is read: by the fast scanner wherever the STAR reader would have
// nothing to report (the usual way; star3_scan.h), or by the STAR reader alone (the reference
// the tests hold the scanner to).
enum class Star3Reading { scanner_first, star_reader };

// Harvests the assigned shift lists of the NMR-STAR 3 entry text, named scratch.path in
// messages. Problems of the file are written as warnings (level 2) in file order, each with
// its line; after one the reader could not read past, nothing of the entry is harvested and
// the result is false. Both ways of reading give the same harvest, result and messages.
// REQUIRES: scratch.index was built for data.
bool harvest_star3_text(TallyData& data, const TallyParams& params, std::string_view text,
                        HarvestScratch& scratch,
                        Star3Reading reading = Star3Reading::scanner_first);
