#include "model/neighbour_corrections.h"

namespace {

// Mean deviation from the residue's own type mean, over the shared 2.1 entries, shifts further
// than 4 deviations left out; columns in AA3 order (ALA ARG ASP ASN CYS GLU GLN GLY HIS ILE LEU
// LYS MET PHE PRO SER THR TRP TYR VAL), each from at least 190 (N) and 240 (H) residues.
constexpr double after_type_n[aa_count] = {-2.19, -0.56, -0.50, -0.65, 1.34,  -0.55, -0.39,
                                           -0.54, -0.13, 2.37,  -0.58, -0.16, -0.47, -0.25,
                                           -1.22, 1.15,  1.76,  -0.41, 0.60,  2.20};
constexpr double after_type_h[aa_count] = {-0.11, -0.04, -0.12, -0.10, 0.24,  -0.07, -0.07,
                                           -0.16, -0.04, 0.15,  0.02,  -0.02, 0.00,  0.13,
                                           -0.01, -0.01, 0.13,  0.03,  0.18,  0.16};

}  // namespace

double before_proline_shift(std::string_view atom) {
  // From 432 (N), 664 (H), 473 (CA), 360 (CB) and 209 (C) residues before a proline.
  if (atom == "N") return 1.27;
  if (atom == "H") return -0.09;
  if (atom == "CA") return -2.17;
  if (atom == "CB") return -0.36;
  if (atom == "C") return -1.58;
  return 0.0;
}

double after_type_shift(std::string_view atom, int before) {
  if (before < 0 || before >= aa_count) return 0.0;
  if (atom == "N") return after_type_n[before];
  if (atom == "H") return after_type_h[before];
  return 0.0;
}
