/*
 * Assembles the NEF document from the input and the grouping. The -keep atoms' shift rows come
 * first, then the spin systems' rows, then copies of the input lists relabelled by where each peak
 * went. Spin systems are named from their index in grouping.spins in both the shift rows and the
 * peak labels, so the lists and the shift list use the same names.
 */
#include "output/grouped_nef.h"

#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "format_text.h"
#include "messages.h"
#include "output/spin_table.h"

namespace {

NefShift shift_row_named(const std::string& chain, const std::string& code,
                         const std::string& residue, const std::string& atom, double ppm,
                         const char* element, const char* isotope) {
  // Values are written with three decimals: 56.1234 becomes "56.123".
  return NefShift{chain, code, residue, atom, format_text("%.3f", ppm), ".", element, isotope};
}

NefShift shift_row(int spin, bool previous, const char* atom, double ppm, const char* element,
                   const char* isotope) {
  return shift_row_named(spin_chain_code, spin_name(spin) + (previous ? "-1" : ""), ".", atom, ppm,
                         element, isotope);
}

PeakAtom spin_atom(int spin, bool previous, const char* atom) {
  PeakAtom assigned;
  assigned.chain_code = spin_chain_code;
  assigned.sequence_code = spin_name(spin) + (previous ? "-1" : "");
  assigned.atom_name = atom;
  return assigned;
}

// The data block's name: "nef_" and the output file's name without folder and ".nef", other
// characters than letters, digits, "_" and "-" made "_".
std::string data_name(const std::string& output_fname) {
  // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole name.
  std::string stem = output_fname.substr(output_fname.find_last_of('/') + 1);
  // The size test leaves a name that is only ".nef" as it is, and the loop below then makes it
  // "_nef".
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".nef") == 0)
    stem.resize(stem.size() - 4);
  for (char& c : stem)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
  // An empty stem, as from "out/", gives nef_spingroup.
  return "nef_" + (stem.empty() ? std::string("spingroup") : stem);
}

}  // namespace

std::vector<NefShift> spin_shift_rows(const Grouping& grouping) {
  constexpr CarbonLabel order[] = {CarbonLabel::ca,      CarbonLabel::cb,      CarbonLabel::c,
                                   CarbonLabel::ca_prev, CarbonLabel::cb_prev, CarbonLabel::c_prev};
  std::vector<NefShift> rows;
  for (std::size_t s = 0; s < grouping.spins.size(); ++s) {
    const SpinGroup& spin = grouping.spins[s];
    // Side-chain and no-strip systems get no rows but keep their index, so the ids passed to
    // spin_name skip them.
    if (!is_backbone(spin.flags)) continue;
    const int id = static_cast<int>(s);
    rows.push_back(shift_row(id, false, "H", spin.h, "H", "1"));
    rows.push_back(shift_row(id, false, "N", spin.n, "N", "15"));
    for (CarbonLabel label : order) {
      const double ppm = spin.carbon[static_cast<int>(label)];
      // Labels with no peaks hold NaN and give no row.
      if (!std::isnan(ppm))
        rows.push_back(shift_row(id, is_previous(label), carbon_atom_name(label), ppm, "C", "13"));
    }
  }
  return rows;
}

std::vector<PeakList> labelled_lists(const PeakInput& input, const Grouping& grouping) {
  std::vector<PeakList> lists = input.lists;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const int s = input.list_spectrum[i];
    // A negative spectrum index marks a list that was not grouped; it is copied unchanged.
    if (s < 0) continue;
    PeakList& list = lists[i];
    for (std::size_t p = 0; p < list.peaks.size(); ++p) {
      if (input.kept[i][p]) continue;
      // Every peak that is not kept is reset first: its dimensions get empty atoms and further
      // assignments are dropped, so a peak left unplaced below is written unassigned.
      list.peaks[p].other_assignments.clear();
      list.peaks[p].assigned.assign(list.dimensions.size(), PeakAtom());
    }
    const std::vector<PeakPlace>& places = grouping.places[s];
    for (std::size_t k = 0; k < places.size(); ++k) {
      const PeakPlace& place = places[k];
      if (place.spin < 0) continue;
      // places is indexed by the spectrum's peaks, and list_peak maps each one back to its peak in
      // the list.
      Peak& peak = list.peaks[input.list_peak[s][k]];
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

std::vector<NefShift> kept_shift_rows(const PeakInput& input, const Grouping& grouping) {
  std::vector<NefShift> rows;
  std::vector<double> sums, counts;
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> row_of;
  for (const KeptAtom& atom : input.kept_atoms) {
    const PeakList& list = input.lists[atom.list];
    const Nucleus nucleus = list.dimensions[atom.dimension].nucleus;
    const SpectrumOffsets& offsets = grouping.offsets[input.list_spectrum[atom.list]];
    // Any dimension that is not 1H or 15N takes the 13C offset.
    const double offset = nucleus == Nucleus::h   ? offsets.h
                          : nucleus == Nucleus::n ? offsets.n
                                                  : offsets.c;
    // Removing the offset puts kept shifts on the same referencing as the grouped ones.
    const double ppm = list.peaks[atom.peak].position[atom.dimension] - offset;
    const auto key = std::make_tuple(atom.chain_code, atom.sequence_code, atom.atom_name);
    // Atoms are merged by chain, sequence code and atom name. The first occurrence adds a row with
    // a placeholder value and records its index, so rows keep first-appearance order.
    auto [it, added] = row_of.emplace(key, rows.size());
    if (added) {
      const bool carbon = nucleus == Nucleus::c;
      rows.push_back(shift_row_named(atom.chain_code, atom.sequence_code, atom.residue_name,
                                     atom.atom_name, 0.0,
                                     nucleus == Nucleus::h ? "H"
                                     : carbon              ? "C"
                                                           : "N",
                                     nucleus == Nucleus::h ? "1"
                                     : carbon              ? "13"
                                                           : "15"));
      sums.push_back(0.0);
      counts.push_back(0.0);
    }
    sums[it->second] += ppm;
    counts[it->second] += 1.0;
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    rows[r].value = format_text("%.3f", sums[r] / counts[r]);
  return rows;
}

std::string grouped_nef_text(const PeakInput& input, const Grouping& grouping,
                             const std::string& output_fname) {
  NefDocument document;
  document.data_name = data_name(output_fname);
  document.program_name = "spingroup";
  document.program_version = spingroup_release;
  // The uuid comes from the data name, so the same output name gives the same uuid.
  document.uuid = document.data_name + "-spingroup";
  document.shift_list_name = spin_shift_list_name;
  document.sequence = input.sequence;
  document.shifts = kept_shift_rows(input, grouping);
  for (NefShift& row : spin_shift_rows(grouping)) document.shifts.push_back(std::move(row));
  document.peak_lists = labelled_lists(input, grouping);
  return nef_text(document);
}
