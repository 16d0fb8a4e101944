/*
 * Builds the tracked-residue list row by row. Consecutive rows with the same molecule, sequence
 * code and residue type share one TrackedResidue, and only carbon CA and CB shifts are kept on it.
 */
#include "structure_track.h"

void track_shift_row(StructureTrack& track, TrackCursor& cursor, int residue, int seq_code,
                     std::string_view atom, char type, float shift, std::string_view assembly) {
  // A cursor at -1 marks the loop's first row, which always starts a segment.
  const bool new_segment = cursor.current < 0 || assembly != cursor.assembly;
  if (new_segment || seq_code != track.residues[cursor.current].seq_code ||
      residue != track.residues[cursor.current].residue) {
    if (new_segment) ++track.segments;
    TrackedResidue r;
    r.segment = track.segments;
    r.seq_code = seq_code;
    r.residue = residue;
    track.residues.push_back(r);
    cursor.current = static_cast<int>(track.residues.size()) - 1;
    cursor.assembly = assembly;
  }
  if (type != 'C') return;
  TrackedResidue& r = track.residues[cursor.current];
  if (atom == "CA") {
    r.ca = shift;
    r.has_ca = true;
  } else if (atom == "CB") {
    r.cb = shift;
    r.has_cb = true;
  }
}
