/*
 * Writes a peak list as Sparky .list text. sparky_group gives an assigned dimension its one-letter
 * code and number. sparky_label joins the dimensions with "-" and leaves out a group that repeats
 * the one before. sparky_list_text labels every peak first to size the Assignment column, then
 * writes the header and right-aligned rows.
 */
#include "sparky_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nef_writer.h"
#include "residue_codes.h"
#include "star_reader.h"

namespace {

// The Sparky group of an assigned dimension ("Y3"), or "" when it has none.
std::string sparky_group(const PeakAtom& atom) {
  // A group is made only for a residue with a one-letter code, a sequence code that is not null,
  // empty or starting with '@', and a non-null atom name.
  const int type = aa3_index(atom.residue_name.c_str());
  if (type < 0 || star_is_null(atom.sequence_code) || atom.sequence_code.empty() ||
      atom.sequence_code[0] == '@' || star_is_null(atom.atom_name))
    return "";
  std::string group(1, AA1[type]);
  group += atom.sequence_code;
  return group;
}

}  // namespace

std::string sparky_label(const Peak& peak) {
  std::string label, previous;
  for (std::size_t d = 0; d < peak.assigned.size(); ++d) {
    if (d > 0) label += '-';
    const PeakAtom& atom = peak.assigned[d];
    const std::string group = sparky_group(atom);
    if (group.empty()) {
      label += '?';
      // Clearing previous makes the part after a "?" write its group again. For example, "?-Y3H"
      // is written rather than "?-H", which would name no group.
      previous.clear();
      continue;
    }
    if (group != previous) label += group;
    label += atom.atom_name;
    previous = group;
  }
  return label;
}

std::string sparky_list_text(const PeakList& list) {
  const std::size_t dims = list.dimensions.size();
  // Data Height is written only when there are peaks and every one has a height, so no row lacks
  // that cell.
  const bool heights =
      !list.peaks.empty() && std::none_of(list.peaks.begin(), list.peaks.end(),
                                          [](const Peak& p) { return std::isnan(p.height); });
  std::vector<std::string> labels;
  // The column is at least as wide as "Assignment" (10). With a longest label "Y3N-S2CA-Y3H" (12),
  // the field is 12 + 6 = 18.
  std::size_t width = std::string_view("Assignment").size();
  for (const Peak& peak : list.peaks) {
    labels.push_back(sparky_label(peak));
    width = std::max(width, labels.back().size());
  }
  char cell[64];
  std::string out;
  const auto pad = [&](const std::string& text, std::size_t to) {
    out.append(to > text.size() ? to - text.size() : 0, ' ');
    out += text;
  };
  pad("Assignment", width + 6);
  for (std::size_t d = 1; d <= dims; ++d) pad(std::string("w").append(std::to_string(d)), 11);
  if (heights) pad("Data Height", 14);
  out += "\n\n";
  for (std::size_t p = 0; p < list.peaks.size(); ++p) {
    const Peak& peak = list.peaks[p];
    pad(labels[p], width + 6);
    for (std::size_t d = 0; d < dims; ++d) {
      // "%11.3f" fills the same 11 characters as each w header. A peak with fewer positions than
      // dimensions gets 0.000 there.
      std::snprintf(cell, sizeof cell, "%11.3f", d < peak.position.size() ? peak.position[d] : 0.0);
      out += cell;
    }
    if (heights) pad(nef_number_text(peak.height), 14);
    out += '\n';
  }
  return out;
}
