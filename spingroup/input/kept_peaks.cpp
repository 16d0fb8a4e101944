/*
 * For -keep, takes out of each grouped spectrum the peaks whose assignment names a residue of the
 * sequence, and marks them in input.kept. Each dimension of such a peak assigned to that residue,
 * or to the one before it, is recorded as a KeptAtom. A spectrum and its list_peak map are rebuilt
 * together, so list_peak[s][k] still gives the list index of the k-th remaining peak. It relies on
 * the list_peak that take_peak_lists built.
 */
#include "input/kept_peaks.h"

#include "nef_names.h"

namespace {

// The residue a peak belongs to: its 1H dimension's, else its 15N dimension's; -1 for none.
int peak_residue(const NefResidueIndex& index, const PeakList& list, const Peak& peak) {
  // The nucleus loop is outermost, so any resolvable 1H dimension wins over 15N. Within one
  // nucleus, the first dimension that resolves is used.
  for (Nucleus nucleus : {Nucleus::h, Nucleus::n})
    for (std::size_t d = 0; d < list.dimensions.size() && d < peak.assigned.size(); ++d) {
      if (list.dimensions[d].nucleus != nucleus) continue;
      const PeakAtom& atom = peak.assigned[d];
      const int residue = nef_residue_at(index, atom.chain_code, atom.sequence_code);
      if (residue >= 0) return residue;
    }
  return -1;
}

}  // namespace

void keep_assigned_peaks(const std::vector<NefSequenceRow>& sequence, PeakInput& input) {
  const NefResidueIndex index = nef_residue_index(sequence);
  for (std::size_t i = 0; i < input.lists.size(); ++i) {
    const int s = input.list_spectrum[i];
    // A list that is not grouped has no spectrum, and all its peaks stay unkept.
    if (s < 0) continue;
    const PeakList& list = input.lists[i];
    // The copy keeps the spectrum's other fields; only its peaks are rebuilt.
    Spectrum kept_out = input.spectra[s];
    kept_out.peaks.clear();
    std::vector<int> list_peak;
    for (std::size_t k = 0; k < input.spectra[s].peaks.size(); ++k) {
      // p is the list's index of spectrum peak k, read from the old map before it is replaced.
      const int p = input.list_peak[s][k];
      const Peak& peak = list.peaks[p];
      const int residue = peak_residue(index, list, peak);
      // Unassigned peaks stay in the grouping, in their former order.
      if (residue < 0) {
        kept_out.peaks.push_back(input.spectra[s].peaks[k]);
        list_peak.push_back(p);
        continue;
      }
      input.kept[i][p] = 1;
      const NefSequenceRow& row = sequence[residue];
      // There is a preceding residue only when the previous row belongs to the same chain; a
      // chain's first residue has none.
      const NefSequenceRow* before =
          residue > 0 && sequence[residue - 1].chain_code == row.chain_code ? &sequence[residue - 1]
                                                                            : nullptr;
      for (std::size_t d = 0; d < peak.assigned.size(); ++d) {
        const PeakAtom& atom = peak.assigned[d];
        // A "." atom name marks an unassigned dimension. Atoms of other chains are skipped.
        if (atom.atom_name == "." || atom.chain_code != row.chain_code) continue;
        const std::string code(row.sequence_code);
        const bool own = atom.sequence_code == code;
        // An i-1 atom is recognised either by the code with "-1" or by the previous row's own
        // code. For row 45 after row 44, both "45-1" and "44" count.
        const bool previous = atom.sequence_code == code + "-1" ||
                              (before != nullptr && atom.sequence_code == before->sequence_code);
        if (!own && !previous) continue;
        // i-1 atoms are filed under the kept residue as "45-1", with "." for the residue name.
        input.kept_atoms.push_back({static_cast<int>(i), p, static_cast<int>(d),
                                    std::string(row.chain_code), previous ? code + "-1" : code,
                                    previous ? "." : std::string(row.residue_name),
                                    atom.atom_name});
      }
    }
    // The spectrum is replaced only after the loop, which reads the old peaks.
    input.spectra[s] = std::move(kept_out);
    input.list_peak[s] = std::move(list_peak);
  }
}
