/*
 * Derives a secondary shift for each tracked residue from its CA and CB shifts against random-coil
 * values. It then labels each residue by the mean shift over a window made of the residue and its
 * same-segment neighbours. All shifts are computed first, so each window only reads them.
 */
#include "secondary_structure.h"

#include <cstddef>

#include "random_coil.h"
#include "structure_files.h"

std::optional<double> secondary_shift(const TrackedResidue& r) {
  const char code = AA1[r.residue];
  if (code == 'C') return std::nullopt;
  const std::optional<double> ca_rc = random_coil_shift(code, "CA");
  const std::optional<double> cb_rc = random_coil_shift(code, "CB");  // none for glycine
  const bool ca = r.has_ca && ca_rc;
  const bool cb = r.has_cb && cb_rc;
  if (ca && cb) return (r.ca - *ca_rc) - (r.cb - *cb_rc);
  if (ca) return r.ca - *ca_rc;
  // The sign is flipped so that a lone CB reads the same way as CA, upward in helices: ALA CB 21.1
  // gives 19.1 - 21.1 = -2.
  if (cb) return *cb_rc - r.cb;
  return std::nullopt;
}

std::vector<int> label_residues(const std::vector<TrackedResidue>& residues) {
  const std::size_t n = residues.size();
  std::vector<std::optional<double>> shift(n);
  for (std::size_t i = 0; i < n; ++i) shift[i] = secondary_shift(residues[i]);
  // Whether residues[j] is a sequence neighbour (offset -1 or +1) of residues[i].
  auto neighbour = [&](std::size_t i, std::size_t j, int offset) {
    return residues[j].segment == residues[i].segment &&
           residues[j].seq_code == residues[i].seq_code + offset;
  };
  std::vector<int> labels(n, structure_unknown);
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0.0;
    int count = 0;
    auto add = [&](std::size_t j) {
      if (!shift[j]) return;
      sum += *shift[j];
      ++count;
    };
    // A neighbour must share the segment and sit exactly one sequence code away, so a gap or a
    // segment change shortens the window to fewer residues.
    if (i > 0 && neighbour(i, i - 1, -1)) add(i - 1);
    add(i);
    if (i + 1 < n && neighbour(i, i + 1, +1)) add(i + 1);
    // No shift anywhere in the window leaves the label at structure_unknown.
    if (count == 0) continue;
    const double mean = sum / count;
    // The comparisons are strict, so a mean of exactly ±1.0 is coil. For example, +4, +4 and -4
    // give a mean of 1.33, which is helix.
    labels[i] = mean > structure_cut_ppm    ? structure_helix
                : mean < -structure_cut_ppm ? structure_strand
                                            : structure_coil;
  }
  return labels;
}
