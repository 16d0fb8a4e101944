/*
 * Maps a CarbonLabel to its NEF atom name, to whether it is the preceding residue's, to its carbon
 * group, and to its own-residue form. Each mapping is a switch over the labels, so a new label
 * must be added to each one.
 */
#include "model/carbon_label.h"

const char* carbon_atom_name(CarbonLabel label) {
  // Own and i-1 labels share an atom name; the i-1 distinction is carried elsewhere, as in a
  // sequence code like 45-1.
  switch (label) {
    case CarbonLabel::ca:
    case CarbonLabel::ca_prev:
      return "CA";
    case CarbonLabel::cb:
    case CarbonLabel::cb_prev:
      return "CB";
    case CarbonLabel::c:
    case CarbonLabel::c_prev:
      return "C";
    // noise, like any value outside the cases, falls through to the empty name.
    case CarbonLabel::noise:
      break;
  }
  return "";
}

bool is_previous(CarbonLabel label) {
  return label == CarbonLabel::ca_prev || label == CarbonLabel::cb_prev ||
         label == CarbonLabel::c_prev;
}

// CA and CB of both residues are aliphatic, the carbons HNCA, HN(CO)CA, HNCACB and CBCA(CO)NH
// show.
CarbonGroup carbon_group(CarbonLabel label) {
  switch (label) {
    case CarbonLabel::ca:
    case CarbonLabel::cb:
    case CarbonLabel::ca_prev:
    case CarbonLabel::cb_prev:
      return CarbonGroup::aliphatic;
    case CarbonLabel::c:
    case CarbonLabel::c_prev:
      return CarbonGroup::carbonyl;
    // noise gets none, the same group as an HSQC.
    case CarbonLabel::noise:
      break;
  }
  return CarbonGroup::none;
}

CarbonLabel own_label(CarbonLabel label) {
  switch (label) {
    case CarbonLabel::ca_prev:
      return CarbonLabel::ca;
    case CarbonLabel::cb_prev:
      return CarbonLabel::cb;
    case CarbonLabel::c_prev:
      return CarbonLabel::c;
    // Own labels and noise come back unchanged: own_label(cb) is cb, and own_label(cb_prev) is cb
    // through the case above.
    default:
      return label;
  }
}
