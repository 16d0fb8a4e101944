#include "output/grouped_nef.h"

#include <cmath>

#include "format_text.h"
#include "output/spin_table.h"

namespace {

NefShift shift_row(int spin, bool previous, const char* atom, double ppm, const char* element,
                   const char* isotope) {
  NefShift row;
  row.chain_code = spin_chain_code;
  row.sequence_code = spin_name(spin) + (previous ? "-1" : "");
  row.residue_name = ".";
  row.atom_name = atom;
  row.value = format_text("%.3f", ppm);
  row.value_uncertainty = ".";
  row.element = element;
  row.isotope_number = isotope;
  return row;
}

PeakAtom spin_atom(int spin, bool previous, const char* atom) {
  PeakAtom assigned;
  assigned.chain_code = spin_chain_code;
  assigned.sequence_code = spin_name(spin) + (previous ? "-1" : "");
  assigned.atom_name = atom;
  return assigned;
}

}  // namespace

std::vector<NefShift> spin_shift_rows(const Grouping& grouping) {
  constexpr CarbonLabel order[] = {CarbonLabel::ca,      CarbonLabel::cb,      CarbonLabel::c,
                                   CarbonLabel::ca_prev, CarbonLabel::cb_prev, CarbonLabel::c_prev};
  std::vector<NefShift> rows;
  for (std::size_t s = 0; s < grouping.spins.size(); ++s) {
    const SpinGroup& spin = grouping.spins[s];
    if (!is_backbone(spin.flags)) continue;
    const int id = static_cast<int>(s);
    rows.push_back(shift_row(id, false, "H", spin.h, "H", "1"));
    rows.push_back(shift_row(id, false, "N", spin.n, "N", "15"));
    for (CarbonLabel label : order) {
      const double ppm = spin.carbon[static_cast<int>(label)];
      if (!std::isnan(ppm))
        rows.push_back(shift_row(id, is_previous(label), carbon_atom_name(label), ppm, "C", "13"));
    }
  }
  return rows;
}

std::vector<PeakList> labelled_lists(std::vector<PeakList> lists,
                                     const std::vector<int>& list_spectrum,
                                     const Grouping& grouping) {
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (list_spectrum[i] < 0) continue;
    PeakList& list = lists[i];
    const std::vector<PeakPlace>& places = grouping.places[list_spectrum[i]];
    for (std::size_t p = 0; p < list.peaks.size(); ++p) {
      Peak& peak = list.peaks[p];
      peak.other_assignments.clear();
      peak.assigned.assign(list.dimensions.size(), PeakAtom());
      const PeakPlace& place = places[p];
      if (place.spin < 0) continue;
      for (std::size_t d = 0; d < list.dimensions.size(); ++d) {
        const Nucleus nucleus = list.dimensions[d].nucleus;
        if (nucleus == Nucleus::h)
          peak.assigned[d] = spin_atom(place.spin, false, "H");
        else if (nucleus == Nucleus::n)
          peak.assigned[d] = spin_atom(place.spin, false, "N");
        else if (nucleus == Nucleus::c && place.label != CarbonLabel::noise)
          peak.assigned[d] =
              spin_atom(place.spin, is_previous(place.label), carbon_atom_name(place.label));
      }
    }
  }
  return lists;
}
