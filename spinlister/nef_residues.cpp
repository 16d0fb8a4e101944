#include "nef_residues.h"

#include <algorithm>
#include <map>
#include <utility>

#include "format_text.h"
#include "messages.h"
#include "nef_entry.h"
#include "nef_names.h"
#include "nmrstar21_row.h"
#include "residue_atoms.h"
#include "residue_codes.h"

namespace {

bool is_standard(std::string_view name) { return aa3_index(std::string(name).c_str()) >= 0; }

// What the reading knows of one record beyond the listed residue.
struct Record {
  std::string type;         // residue type the atom names are read in; empty: any residue
  bool skipped = false;     // not a standard amino acid: its rows are passed over
  std::vector<long> lines;  // line of each listed shift
};

// An atom name that maps to nothing, with where it was first met and how often.
struct Unmapped {
  std::string residue;
  std::string atom;
  long line;
  int rows;
};

// Our atom names for a row's atom: under type, or, for an untyped spin system, the name itself
// when some amino acid has an atom of that name, else its names under the first of the 20 amino
// acids that has any (an untyped spin system's names only meet an atom list: spintype gets
// none).
std::vector<std::string_view> names_for(const std::string& type, std::string_view atom) {
  if (!type.empty()) return star_names_of_nef_atom(type, atom);
  for (const char* code : AA3)
    for (std::string_view name : residue_atoms(code))
      if (name == atom) return {name};
  for (const char* code : AA3) {
    std::vector<std::string_view> names = star_names_of_nef_atom(code, atom);
    if (!names.empty()) return names;
  }
  return {};
}

std::string text(std::string_view s) { return std::string(s); }

// Starts the record of the row's residue or spin system, with its warnings.
Record start_record(const std::string& path, const NefEntry& nef, const NefPlace& place,
                    const NefShiftRow& row, EntryResidues& entry) {
  Record record;
  const std::string chain = text(row.chain_code.text), code = text(place.code);
  if (place.owner == NefOwner::residue) {
    // The atoms are read under the shift list's name (the shared NEF rule, nef_names.h).
    const std::string_view name =
        nef_row_residue_name(nef.sequence[static_cast<std::size_t>(place.residue)], row);
    record.type = text(name);
    if (!is_standard(name)) {
      entry.messages.push_back(format_text(msg_nef_nonstandard, chain.c_str(), code.c_str(),
                                           record.type.c_str(), path.c_str(), row.line));
      record.skipped = true;
    }
    entry.residues.push_back({code, record.type, {}, chain, true});
    return record;
  }
  const std::string_view given = row.residue_name.text;
  if (is_standard(given))
    record.type = text(given);
  else if (given != ".")
    entry.messages.push_back(format_text(msg_nef_unknown_type, chain.c_str(), code.c_str(),
                                         path.c_str(), row.line, text(given).c_str()));
  entry.residues.push_back({code, "UNK", {}, chain, false});
  return record;
}

// Lists the row's shift under each of our atom names it stands for; a name listed before keeps
// its first value (with a warning when the values differ).
void add_shift(const std::string& path, const NefShiftRow& row,
               const std::vector<std::string_view>& names, Record& record, ListedResidue& residue,
               EntryResidues& entry) {
  const std::string value = canonical_shift(row.value);
  for (std::string_view name : names) {
    std::size_t i = 0;
    while (i < residue.shifts.size() && residue.shifts[i].atom != name) ++i;
    if (i == residue.shifts.size()) {
      residue.shifts.push_back({text(name), name[0], value});
      record.lines.push_back(row.line);
    } else if (residue.shifts[i].value != value) {
      entry.messages.push_back(format_text(msg_nef_duplicate, text(name).c_str(),
                                           residue.molecule.c_str(), residue.number.c_str(),
                                           path.c_str(), record.lines[i], row.line));
    }
  }
}

}  // namespace

void read_nef_residues(const std::string& path, std::string_view nef_text, EntryResidues& entry) {
  entry.nef = true;
  const NefEntry nef = read_nef_entry(nef_text);
  for (const StarProblem& p : nef.problems)
    entry.messages.push_back(format_text(msg_star_problem, p.fatal ? "Error" : "Warning",
                                         p.what.c_str(), path.c_str(), p.line));
  const char* missing = nef.failed                  ? ""
                        : !nef.has_molecular_system ? msg_nef_no_molecular_system
                        : !nef.has_shift_list       ? msg_nef_no_shift_list
                                                    : nullptr;
  if (missing != nullptr) {
    if (*missing != '\0') entry.messages.push_back(format_text(missing, path.c_str()));
    entry.failed = true;
    return;
  }
  const NefResidueIndex index = nef_residue_index(nef.sequence);
  // A residue listed twice: shifts naming it could not tell which row they mean.
  if (const auto [first, second] = nef_repeated_residue(index); second >= 0) {
    const NefSequenceRow& row = nef.sequence[static_cast<std::size_t>(second)];
    entry.messages.push_back(format_text(
        msg_nef_repeated_residue, text(row.chain_code).c_str(), text(row.sequence_code).c_str(),
        path.c_str(), nef.sequence[static_cast<std::size_t>(first)].line, row.line));
    entry.failed = true;
    return;
  }
  for (const StarProblem& p : nef_shift_list_problems(nef, index))
    entry.messages.push_back(
        format_text(msg_star_problem, "Warning", p.what.c_str(), path.c_str(), p.line));
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> record_of;
  std::vector<Record> records;
  std::vector<Unmapped> unmapped;
  for (const NefShiftRow& row : nef.shifts) {
    const NefPlace place = nef_place(index, row.chain_code.text, row.sequence_code.text);
    if (place.owner == NefOwner::residue_previous ||
        place.owner == NefOwner::spin_system_previous || place.owner == NefOwner::missing_residue)
      continue;
    const auto [at, fresh] =
        record_of.try_emplace({row.chain_code.text, place.code}, records.size());
    if (fresh) records.push_back(start_record(path, nef, place, row, entry));
    Record& record = records[at->second];
    const std::string_view element = row.element != "." ? row.element : row.atom_name.substr(0, 1);
    if (record.skipped || (element != "H" && element != "C" && element != "N")) continue;
    if (!(row.value >= shift_min && row.value <= shift_max)) {
      entry.messages.push_back(format_text(
          msg_nef_strange_shift, path.c_str(), row.line, text(row.chain_code.text).c_str(),
          text(row.sequence_code.text).c_str(), text(row.residue_name.text).c_str(),
          text(row.atom_name).c_str(), text(row.value_text).c_str()));
      continue;
    }
    const std::vector<std::string_view> names = names_for(record.type, row.atom_name);
    if (names.empty()) {
      const std::string residue = record.type.empty() ? "a spin system" : record.type;
      auto known = std::find_if(unmapped.begin(), unmapped.end(), [&](const Unmapped& u) {
        return u.residue == residue && u.atom == row.atom_name;
      });
      if (known == unmapped.end())
        unmapped.push_back({residue, text(row.atom_name), row.line, 1});
      else
        ++known->rows;
      continue;
    }
    add_shift(path, row, names, record, entry.residues[at->second], entry);
  }
  for (const Unmapped& u : unmapped)
    entry.messages.push_back(format_text(msg_nef_unmapped, u.atom.c_str(), u.residue.c_str(),
                                         path.c_str(), u.rows, u.line));
  std::erase_if(entry.residues, [](const ListedResidue& r) { return r.shifts.empty(); });
  if (entry.residues.empty()) {
    entry.messages.push_back(
        format_text(msg_nef_no_spin_system, path.c_str(), nef.shift_list_line));
    entry.failed = true;
  }
}
