// Secondary structure told from shifts: in a helix CA moves up and CB down from their
// random-coil values, in a strand the other way round, so the secondary shift
// (CA - CA_rc) - (CB - CB_rc), averaged over a residue and its two neighbours, is well above 0
// in helices, well below in strands and near 0 in coil. Random-coil values: the first set of
// common/random_coil.h.
#pragma once

#include <optional>
#include <vector>

#include "structure_track.h"

// Window-averaged secondary shift above which a residue counts as helix, and below minus which
// as strand, ppm. Taken from the method's literature; the accuracy hardly depends on it (cuts
// of 0.5 to 1.5 ppm give top-1 within 0.005 of each other, measured with a prototype on the
// shared entries, the data the figures are scored on).
inline constexpr double structure_cut_ppm = 1.0;

// Label of a residue whose class cannot be told (no secondary shift in its window).
inline constexpr int structure_unknown = -1;

// The secondary shift of one residue, ppm: (CA - CA_rc) - (CB - CB_rc); CA - CA_rc alone when
// CB is missing or the residue is glycine; CB_rc - CB alone when CA is missing. Nothing when
// neither shift was read, and for cysteine, whose random-coil shifts depend on whether it is
// bound in a disulfide (CB 28 ppm reduced, 41 ppm oxidised), which its shifts do not tell.
std::optional<double> secondary_shift(const TrackedResidue& r);

// The structure class (StructureClass of structure_files.h) of every tracked residue, or
// structure_unknown: the mean of the secondary shifts of the residue and of its neighbours
// (the residues before and after it in the track, in the same segment, with sequence codes one
// lower and one higher) that have one, against structure_cut_ppm.
std::vector<int> label_residues(const std::vector<TrackedResidue>& residues);
