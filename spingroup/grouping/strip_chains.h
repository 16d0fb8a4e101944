// Own and i-1 read across strips where the input has no spectrum that shows the i-1 carbons
// alone (the HNCACB or the HNCA without its CBCA(CO)NH or HN(CO)CA partner): there a strip
// tells its own CA and CB from its i-1 ones by the heights only, weak evidence, as the i-1 peak
// is the stronger in one strip of ten. The shifts are strong evidence: the i-1 CA and CB of the
// strip of residue r are the own CA and CB of the strip of residue r-1, so a carbon pair that
// two strips share is the own pair of one and the i-1 pair of the other. Strips linked by such
// pairs are read together, the reading that needs the least turning of strips against their
// heights taken.
#pragma once

#include <vector>

#include "grouping/strips.h"

// Turns (own and i-1 exchanged, strip_labels.h swapped_strip) the strips of state's backbone
// roots whose labels contradict their neighbours'. Two strips are linked when a CA and CB pair
// of one (own or i-1) and a pair of the other are each other's nearest within tol_c (a CA
// alone, where a strip lacks the CB, counts as half tol_c farther) and the next nearest of
// each lies half tol_c farther; linked strips form chains, and in each chain of at most 12
// strips every choice of strips to turn is tried: the turned strips' extra costs plus 3 nats
// per link whose two strips read the shared pair alike, the least kept. Nothing when a spectrum
// of the input shows the i-1 aliphatic carbons alone, or none shows the own ones.
void align_strips_across(const GroupingState& state, std::vector<StripLabelling>& labels);
