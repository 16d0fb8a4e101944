/*
 * Writes one entry's spin-system stream. The shifts the filter keeps are grouped by atom type per
 * residue, and each residue with at least one kept shift becomes a numbered <res> record with one
 * <cs> list per non-empty type. The optional truth stream gets a matching line per record, and the
 * shared record number ties the two outputs together.
 */
#include "stream_writer.h"

#include "atom_filter.h"
#include "format_text.h"

int write_spin_systems(FILE* out, FILE* truth, const EntryResidues& entry, const AtomFilter& filter,
                       bool unknown) {
  std::fprintf(out, "<spin_systems entry=\"%s\">\n", entry.entry_id.c_str());
  if (truth != nullptr)
    std::fprintf(truth, entry.nef ? "# record\tchain\tsequence_code\tlabel\n"
                                  : "# record\tresidue\tlabel\n");
  int records = 0;
  for (const ListedResidue& residue : entry.residues) {
    // Slot 0 holds H and slot 1 holds C. Any other type goes to slot 2, which types[] writes as N.
    std::vector<const ListedShift*> by_type[3];
    const char types[] = {'H', 'C', 'N'};
    for (const ListedShift& s : residue.shifts)
      if (filter_keeps(filter, residue.label, s.atom, s.type))
        by_type[s.type == 'H' ? 0 : s.type == 'C' ? 1 : 2].push_back(&s);
    // Residues without a kept shift are skipped before counting, so record numbers stay
    // consecutive. When GLY keeps nothing, MET is record 1 and there is no record 2.
    if (by_type[0].empty() && by_type[1].empty() && by_type[2].empty()) continue;
    ++records;
    if (unknown)
      std::fprintf(out, "<res type=\"UNK\" entry=\"%s\" record=\"%d\">\n", entry.entry_id.c_str(),
                   records);
    else
      std::fprintf(out, "<res type=\"%s\" entry=\"%s\" num=\"%s\" label=\"%s\">\n",
                   residue.label.c_str(), entry.entry_id.c_str(), tsv_field(residue.number).c_str(),
                   residue.label.c_str());
    for (int t = 0; t < 3; ++t) {
      if (by_type[t].empty()) continue;
      std::fprintf(out, "  <cs type=\"%c\" n=\"%zu\">\n", types[t], by_type[t].size());
      // Values are joined by single blanks in the order the residue lists them, e.g. "8.25 4.4"
      // for MET's H and HA.
      for (std::size_t i = 0; i < by_type[t].size(); ++i)
        std::fprintf(out, "%s%s", i == 0 ? "" : " ", by_type[t][i]->value.c_str());
      std::fprintf(out, "\n  </cs>\n");
    }
    std::fprintf(out, "</res>\n");
    // The truth line uses the same counter as the <res> record, even when the record itself shows
    // only UNK.
    if (truth != nullptr && entry.nef)
      std::fprintf(truth, "%d\t%s\t%s\t%s\n", records, tsv_field(residue.molecule).c_str(),
                   tsv_field(residue.number).c_str(), residue.label.c_str());
    else if (truth != nullptr)
      std::fprintf(truth, "%d\t%s\t%s\n", records, tsv_field(residue.number).c_str(),
                   residue.label.c_str());
  }
  std::fprintf(out, "</spin_systems>\n");
  return records;
}
