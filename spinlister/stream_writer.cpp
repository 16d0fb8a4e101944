#include "stream_writer.h"

#include <algorithm>

#include "atom_list.h"
#include "messages.h"
#include "residue_codes.h"

namespace {

bool kept(const AtomFilter& filter, const std::string& label, const ListedShift& shift) {
  if (!filter.active) return true;
  std::string key = shifttally_atom_key(label, shift.atom, std::string(1, shift.type), false);
  return std::binary_search(filter.keys.begin(), filter.keys.end(), key);
}

}  // namespace

AtomFilter read_atom_filter(const char* fname, std::string& error) {
  AtomFilter filter;
  FILE* fp = std::fopen(fname, "r");
  if (fp == nullptr) {
    error = format_text(msg_cannot_open, fname);
    return filter;
  }
  AtomListRead list = read_atom_list(fp, spintype_atom_list_rules, fname);
  std::fclose(fp);
  if (!list.error.empty()) {
    error = list.error;
    return filter;
  }
  for (const AtomListEntry& e : list.entries) {
    if (aa3_index(e.residue.c_str()) < 0) {
      error = format_text(msg_spintype_unknown_residue, e.residue.c_str(), fname);
      return filter;
    }
    filter.keys.push_back(shifttally_atom_key(e.residue, e.atom, e.type, false));
  }
  std::sort(filter.keys.begin(), filter.keys.end());
  filter.active = true;
  return filter;
}

int write_spin_systems(FILE* out, FILE* truth, const EntryResidues& entry,
                       const AtomFilter& filter, bool unknown) {
  std::fprintf(out, "<spin_systems entry=\"%s\">\n", entry.entry_id.c_str());
  if (truth != nullptr) std::fprintf(truth, "# record\tresidue\tlabel\n");
  int records = 0;
  for (const ListedResidue& residue : entry.residues) {
    std::vector<const ListedShift*> by_type[3];
    const char types[] = {'H', 'C', 'N'};
    for (const ListedShift& s : residue.shifts)
      if (kept(filter, residue.label, s))
        by_type[s.type == 'H' ? 0 : s.type == 'C' ? 1 : 2].push_back(&s);
    if (by_type[0].empty() && by_type[1].empty() && by_type[2].empty()) continue;
    ++records;
    if (unknown)
      std::fprintf(out, "<res type=\"UNK\" entry=\"%s\" record=\"%d\">\n", entry.entry_id.c_str(),
                   records);
    else
      std::fprintf(out, "<res type=\"%s\" entry=\"%s\" num=\"%s\" label=\"%s\">\n",
                   residue.label.c_str(), entry.entry_id.c_str(), residue.number.c_str(),
                   residue.label.c_str());
    for (int t = 0; t < 3; ++t) {
      if (by_type[t].empty()) continue;
      std::fprintf(out, "  <cs type=\"%c\" n=\"%zu\">\n", types[t], by_type[t].size());
      for (std::size_t i = 0; i < by_type[t].size(); ++i)
        std::fprintf(out, "%s%s", i == 0 ? "" : " ", by_type[t][i]->value.c_str());
      std::fprintf(out, "\n  </cs>\n");
    }
    std::fprintf(out, "</res>\n");
    if (truth != nullptr)
      std::fprintf(truth, "%d\t%s\t%s\n", records, residue.number.c_str(), residue.label.c_str());
  }
  std::fprintf(out, "</spin_systems>\n");
  return records;
}
