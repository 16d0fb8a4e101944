// What -ss needs beyond the listed atoms: every residue of every shift loop with its CA and CB
// shifts (whether the atom list names them or not), in loop order, and for every residue
// instance of the statistics the tracked residue it was harvested from. After harvesting, the
// residues are labelled by secondary structure (secondary_structure.h), and each instance
// takes its residue's label.
#pragma once

#include <string_view>
#include <vector>

#include "residue_codes.h"

// One residue of a shift loop, as far as telling its secondary structure goes.
struct TrackedResidue {
  int segment = 0;   // loop (molecule of a loop in NMR-STAR 3) it belongs to; neighbours share it
  int seq_code = 0;  // residue sequence code within the loop
  int residue = 0;   // AA3 position
  float ca = 0.0f;   // CA shift, ppm (when has_ca)
  float cb = 0.0f;   // CB shift, ppm (when has_cb)
  bool has_ca = false;  // a CA shift was read
  bool has_cb = false;  // a CB shift was read
};

// The residues tracked over a whole harvest.
struct StructureTrack {
  bool on = false;                       // -ss: track while harvesting
  std::vector<TrackedResidue> residues;  // every residue of a standard type, in reading order
  std::vector<int> instance_residue[aa_count];  // per AA3 position: residues index of each instance
  int segments = 0;                             // segments started so far
};

// Where the tracking of one loop stands.
struct TrackCursor {
  int current = -1;           // residues index of the loop's current residue; -1 before the first
  std::string_view assembly;  // molecule of the current residue (NMR-STAR 3 only)
};

// Takes one in-range shift row of residue type residue (an AA3 position) into track: a change
// of sequence code, type or molecule starts a new tracked residue (a new segment at the start
// of a loop or with a new molecule), and a CA or CB shift of type C is kept on it.
void track_shift_row(StructureTrack& track, TrackCursor& cursor, int residue, int seq_code,
                     std::string_view atom, char type, float shift, std::string_view assembly);
