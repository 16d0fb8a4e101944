// Giving each triple-resonance peak to an amide root. A peak within the tolerances of one root
// goes to it. A peak within the tolerances of several (amides that overlap) goes where it makes
// the best explanation: the roots that share such peaks form a cluster, and the peaks are
// shared out so that the summed strip costs of the cluster's roots are least (every way when
// there are few, else descent by single and paired moves from the nearest roots and from
// random starts). Roots of a cluster are flagged overlap.
#pragma once

#include <cstddef>
#include <vector>

#include "grouping/strips.h"

// Ways of sharing out one cluster's peaks up to which every way is tried.
inline constexpr long max_exhaustive_sharings = 256;
// Random starts of the descent for larger clusters (besides the start from the nearest roots).
inline constexpr int random_starts = 4;
// Bounds that keep a pathological input (hundreds of amides on one spot) from running for
// hours: a peak weighs at most this many of its nearest roots, and a cluster sharing more
// peaks than this gives each to its nearest root. Real clusters of overlapping amides share a
// few dozen peaks among two to ten roots.
inline constexpr std::size_t max_candidate_roots = 4;
inline constexpr std::size_t max_shared_peaks = 400;

// Shared peaks beyond which the descent moves single peaks only, from the nearest roots alone:
// the pairs grow with the square of the peaks, and clusters that large (a crowded region of a
// large protein) would take seconds.
inline constexpr std::size_t max_paired_peaks = 30;

// Places every peak of every spectrum but the root HSQC on state's roots (appending to their
// strips) and returns the peaks within no root's tolerances, in spectrum and peak order.
// nearest_only: each peak to its nearest root (scaled by the tolerances), no overlap
// resolution; for the first look at the strips, before the 13C offsets are known.
std::vector<PeakRef> place_peaks(GroupingState& state, bool nearest_only);

// Moves each root to the mean 1H and 15N of its HSQC peak and the labelled peaks of its strip
// (the HSQC peak alone scatters as much as any other), then places each of orphans within the
// tolerances of a moved root on the nearest; returns the orphans left.
std::vector<PeakRef> place_on_strip_centres(GroupingState& state,
                                            const std::vector<PeakRef>& orphans);
