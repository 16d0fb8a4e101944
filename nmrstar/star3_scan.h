// The fast way to the assigned shift lists of an NMR-STAR 3 entry. The STAR reader builds every
// token of the file, although only the shift loops are wanted; this scanner still visits every
// token (a broken quote anywhere makes the whole entry unreliable, and every loop must close
// with whole rows), but finds them 64 bytes at a time from a bit mask of white space and builds
// only the values of the shift loops. It reads only what the STAR reader would read without a
// word of complaint: at the first thing that reader would report it gives up, and the caller
// reads the entry with the STAR reader, whose results and messages then hold.
#pragma once

#include <string_view>
#include <vector>

#include "nmrstar3_shifts.h"

// When the STAR reader would find nothing wrong with text (no StarProblem at all), fills lists
// with its assigned shift lists, exactly as read_nmrstar3_shift_lists gives them (lines
// included), and returns true. Otherwise returns false, with lists in no particular state.
bool scan_nmrstar3_shift_lists(std::string_view text, std::vector<Star3ShiftList>& lists);
