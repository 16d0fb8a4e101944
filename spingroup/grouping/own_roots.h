// Roots of their own: an amide whose HSQC peak was not picked (overlapped, weak, or no HSQC in
// the input) still shows as a strip of triple-resonance peaks at one 1H, 15N. Peaks near no
// root are gathered into such strips (peaks within the tolerances of each other, chained), and
// a strip whose best labelling explains at least two carbon peaks of two spectra (of one, when
// the input has a single triple-resonance spectrum), one of them a CA or a carbonyl (the
// strongest peaks of a strip; CBs alone are second picks of other strips), becomes a root,
// flagged no-hsqc.
#pragma once

#include <vector>

#include "grouping/strips.h"

// Groups orphans (peaks of state's spectra near no root) into strips: sets of peaks chained by
// pairs within the tolerances, each in the order of orphans, the sets by their first peak.
std::vector<std::vector<PeakRef>> gather_strips(const GroupingState& state,
                                                const std::vector<PeakRef>& orphans);

// The peaks of root's strip that lie apart from the rest of their spectrum's peaks there: the
// spectrum's peaks are chained by pairs within three deviations of the scatter within one
// strip (1H and 15N), and every chain but the one whose mean lies nearest the root (in units of
// a strip's scatter about its amide) is apart: the strip of another amide, whose HSQC peak
// was not picked, caught within the tolerances. In the order of the strip.
std::vector<PeakRef> strays(const GroupingState& state, const Root& root);

// Appends to state.roots the strips of peaks (orphans, and peaks that other strips explain as
// noise) that make roots, each holding its labelled peaks at their mean 1H and 15N; returns the
// peaks the new roots took.
std::vector<PeakRef> add_own_roots(GroupingState& state, const std::vector<PeakRef>& peaks);
