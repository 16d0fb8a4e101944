#include "input/nef_input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "format_text.h"
#include "messages.h"
#include "nef_names.h"
#include "nmrstar21_row.h"
#include "residue_codes.h"

namespace {

std::string text_of(std::string_view s) { return std::string(s); }

// Linkings after which the next residue is not joined to this one, and of a residue joined to
// nothing before it (NEF 1.1: 'break' ends a link forward, 'single' and 'dummy' take no part).
bool ends_link(std::string_view linking) {
  return linking == "end" || linking == "break" || linking == "single" || linking == "dummy";
}
bool starts_chain(std::string_view linking) {
  return linking == "start" || linking == "single" || linking == "dummy";
}

void read_sequence(const std::string& path, NefInput& input) {
  const std::vector<NefSequenceRow>& rows = input.nef.sequence;
  // Each chain's rows in file order, the chains in the order of their first rows: a residue
  // follows the previous row of its own chain, whatever rows of other chains stand between.
  std::vector<std::string_view> chain_order;
  for (const NefSequenceRow& row : rows)
    if (std::find(chain_order.begin(), chain_order.end(), row.chain_code) == chain_order.end())
      chain_order.push_back(row.chain_code);
  input.residue_of_row.assign(rows.size(), -1);
  for (std::string_view chain : chain_order) {
    const NefSequenceRow* before = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const NefSequenceRow& row = rows[i];
      if (row.chain_code != chain) continue;
      SequenceResidue residue{text_of(row.chain_code), text_of(row.sequence_code),
                              text_of(row.residue_name),
                              aa3_index(text_of(row.residue_name).c_str()), false};
      residue.chain_start =
          before == nullptr || ends_link(before->linking) || starts_chain(row.linking);
      before = &row;
      if (residue.type < 0)
        input.messages.push_back(format_text(msg_nonstandard_residue, residue.chain.c_str(),
                                             residue.sequence_code.c_str(), residue.name.c_str(),
                                             path.c_str(), row.line));
      input.residue_of_row[i] = static_cast<int>(input.sequence.residues.size());
      input.sequence.residues.push_back(std::move(residue));
    }
  }
}

// What the reading keeps for each spin system besides its record.
struct SpinSource {
  std::map<std::string, long> own_lines, copy_lines;  // atom -> line of its first shift
  bool skipped = false;  // a residue that is not a standard amino acid: its rows are not used
  bool named = false;    // a residue name was met for it
  std::string name;      // the first residue name met, and its line
  long name_line = 0;
  bool name_conflict_said = false;  // another name was met and warned about
};

// NEF atom names not in the atom list, with their count and first line.
struct UnusedName {
  int rows = 0;
  long line = 0;
};

struct Reading {
  const std::string& path;
  const ShiftStatistics& statistics;
  NefInput& input;
  NefResidueIndex index;  // the molecular system's residues by chain and sequence code
  std::map<std::pair<std::string, std::string>, int> spin_by_code;  // (chain, code) -> spin
  std::map<int, int> spin_by_residue;                               // residue -> fixed spin
  std::vector<SpinSource> sources;
  std::map<std::string, UnusedName> unused;
};

// The atom list's names for NEF atom name under residue type (AA3 index, -1 untyped): for an
// untyped spin system, the name itself when some type has it, else its names under the first
// amino acid for which they are all in the atom list.
std::vector<std::string> atom_list_names(const Reading& reading, int type, std::string_view atom) {
  std::vector<std::string> names;
  const auto usable = [&](const std::vector<std::string_view>& found) {
    for (std::string_view name : found)
      if (!any_type_has_atom(reading.statistics, text_of(name))) return false;
    return !found.empty();
  };
  if (type >= 0) {
    for (std::string_view name : star_names_of_nef_atom(AA3[type], atom))
      if (any_type_has_atom(reading.statistics, text_of(name))) names.push_back(text_of(name));
    return names;
  }
  if (any_type_has_atom(reading.statistics, text_of(atom))) return {text_of(atom)};
  for (const char* code : AA3) {
    const std::vector<std::string_view> found = star_names_of_nef_atom(code, atom);
    if (!usable(found)) continue;
    for (std::string_view name : found) names.push_back(text_of(name));
    return names;
  }
  return names;
}

// The spin system a row belongs to, started on its first row; -1 for rows that are not used.
int spin_of(Reading& reading, const NefShiftRow& row, const NefPlace& place) {
  NefInput& input = reading.input;
  const bool of_residue =
      place.owner == NefOwner::residue || place.owner == NefOwner::residue_previous;
  const std::pair<std::string, std::string> key{text_of(row.chain_code.text), text_of(place.code)};
  const int residue_index = of_residue ? input.residue_of_row[place.residue] : -1;
  if (of_residue) {
    if (auto found = reading.spin_by_residue.find(residue_index);
        found != reading.spin_by_residue.end())
      return found->second;
  } else if (auto found = reading.spin_by_code.find(key); found != reading.spin_by_code.end()) {
    return found->second;
  }
  const int s = static_cast<int>(input.spins.size());
  SpinSystemShifts spin;
  spin.name = text_of(place.code);
  SpinSource source;
  if (of_residue) {
    // A residue's atoms are read under the name its shift rows give (the shared NEF rule).
    const NefSequenceRow& in_sequence = input.nef.sequence[static_cast<std::size_t>(place.residue)];
    const std::string_view name = place.owner == NefOwner::residue
                                      ? nef_row_residue_name(in_sequence, row)
                                      : in_sequence.residue_name;
    spin.fixed_residue = residue_index;
    spin.known_type = aa3_index(text_of(name).c_str());
    source.skipped = spin.known_type < 0;
    reading.spin_by_residue[residue_index] = s;
  } else {
    reading.spin_by_code[key] = s;
  }
  input.spins.push_back(std::move(spin));
  input.chains.push_back(key.first);
  input.codes.push_back(key.second);
  reading.sources.push_back(std::move(source));
  return s;
}

// A spin system's residue type from a row's residue name, the first time one is given.
void take_type(Reading& reading, int s, const NefShiftRow& row) {
  SpinSystemShifts& spin = reading.input.spins[s];
  SpinSource& source = reading.sources[s];
  const std::string name = text_of(row.residue_name.text);
  if (spin.fixed_residue >= 0 || name == "." || name.empty()) return;
  if (source.named) {
    if (name != source.name && !source.name_conflict_said) {
      source.name_conflict_said = true;
      reading.input.messages.push_back(format_text(
          msg_conflicting_type, spin.name.c_str(), reading.path.c_str(), source.name.c_str(),
          source.name_line, name.c_str(), row.line, source.name.c_str()));
    }
    return;
  }
  source.named = true;
  source.name = name;
  source.name_line = row.line;
  spin.known_type = aa3_index(name.c_str());
  if (spin.known_type < 0)
    reading.input.messages.push_back(format_text(msg_unknown_type, spin.name.c_str(),
                                                 reading.path.c_str(), row.line, name.c_str()));
}

// The type a copy row's atom names are read in: the residue before a fixed spin system's.
int copy_type(const Reading& reading, const SpinSystemShifts& spin) {
  const int r = spin.fixed_residue;
  if (r <= 0 || reading.input.sequence.residues[r].chain_start) return -1;
  return reading.input.sequence.residues[r - 1].type;
}

void add_row(Reading& reading, std::size_t i) {
  NefInput& input = reading.input;
  const NefShiftRow& row = input.nef.shifts[i];
  const NefPlace place = nef_place(reading.index, row.chain_code.text, row.sequence_code.text);
  if (place.owner == NefOwner::missing_residue) return;  // said once per residue
  const bool copy =
      place.owner == NefOwner::residue_previous || place.owner == NefOwner::spin_system_previous;
  const int s = spin_of(reading, row, place);
  input.spin_of_row[i] = s;
  input.copy_row[i] = copy;
  if (!copy) take_type(reading, s, row);
  SpinSystemShifts& spin = input.spins[s];
  SpinSource& source = reading.sources[s];
  if (source.skipped) return;
  if (!std::isfinite(row.value)) {
    input.messages.push_back(format_text(msg_bad_value, text_of(row.chain_code.text).c_str(),
                                         text_of(row.sequence_code.text).c_str(),
                                         text_of(row.atom_name).c_str(), reading.path.c_str(),
                                         row.line));
    return;
  }
  const int type = copy ? copy_type(reading, spin) : spin.known_type;
  const std::vector<std::string> names = atom_list_names(reading, type, row.atom_name);
  if (names.empty()) {
    if (spin.fixed_residue >= 0) return;  // only the links use a fixed residue's shifts
    UnusedName& unused = reading.unused[text_of(row.atom_name)];
    if (unused.rows++ == 0) unused.line = row.line;
    return;
  }
  // A shift no nucleus of a protein gives is a misprint: the spin system is placed on the rest.
  // Said of the rows that would be scored, as rows of atoms nothing scores are not used anyway.
  if (row.value < shift_min || row.value > shift_max) {
    input.messages.push_back(
        format_text(msg_implausible_value, text_of(row.chain_code.text).c_str(),
                    text_of(row.sequence_code.text).c_str(), text_of(row.atom_name).c_str(),
                    reading.path.c_str(), row.line, text_of(row.value_text).c_str(),
                    static_cast<double>(shift_min), static_cast<double>(shift_max)));
    return;
  }
  std::map<std::string, long>& lines = copy ? source.copy_lines : source.own_lines;
  for (const std::string& name : names) {
    auto [it, added] = lines.emplace(name, row.line);
    if (!added) {
      const std::string who = copy ? spin.name + "-1" : spin.name;
      input.messages.push_back(format_text(msg_duplicate_atom, name.c_str(), who.c_str(),
                                           reading.path.c_str(), it->second, row.line));
      continue;
    }
    (copy ? spin.previous : spin.own).push_back({name, row.value});
  }
}

// Spin systems are kept apart by chain and sequence code but named by the code alone; where
// two share a code (an unassigned "7" beside residue A 7, or "A 109" and "B 109" outside the
// molecular system), each of them is named "chain:code" so that the table and later messages
// tell them apart, and a name that is still shared gains the line of its spin system's first row.
void qualify_shared_names(NefInput& input, const std::vector<long>& first_lines) {
  std::map<std::string, int> named;
  for (const SpinSystemShifts& spin : input.spins) ++named[spin.name];
  for (std::size_t s = 0; s < input.spins.size(); ++s) {
    SpinSystemShifts& spin = input.spins[s];
    if (named[spin.name] > 1) spin.name = input.chains[s] + ':' + spin.name;
  }
  named.clear();
  for (const SpinSystemShifts& spin : input.spins) ++named[spin.name];
  for (std::size_t s = 0; s < input.spins.size(); ++s)
    if (named[input.spins[s].name] > 1)
      input.spins[s].name += format_text("(line %ld)", first_lines[s]);
}

}  // namespace

NefInput read_nef_input(const std::string& path, std::string_view text,
                        const ShiftStatistics& statistics) {
  NefInput input;
  const auto fail = [&](std::string message) {
    input.messages.push_back(std::move(message));
    input.failed = true;
    return std::move(input);
  };
  if (!is_nef_text(text)) return fail(format_text(msg_not_nef, path.c_str()));
  input.nef = read_nef_entry(text);
  const auto say = [&](const std::vector<StarProblem>& problems) {
    for (const StarProblem& problem : problems)
      input.messages.push_back(format_text(msg_star_problem, problem.fatal ? "Error" : "Warning",
                                           problem.what.c_str(), path.c_str(), problem.line));
  };
  say(input.nef.problems);
  if (input.nef.failed) {
    input.failed = true;
    return input;
  }
  if (!input.nef.has_molecular_system)
    return fail(format_text(msg_no_molecular_system, path.c_str()));
  if (!input.nef.has_shift_list) return fail(format_text(msg_no_shift_list, path.c_str()));
  NefResidueIndex index = nef_residue_index(input.nef.sequence);
  // A residue listed twice: rows and placements naming it could not tell which one they mean.
  if (const auto [first, second] = nef_repeated_residue(index); second >= 0) {
    const NefSequenceRow& row = input.nef.sequence[static_cast<std::size_t>(second)];
    return fail(format_text(msg_duplicate_residue, text_of(row.chain_code).c_str(),
                            text_of(row.sequence_code).c_str(), path.c_str(),
                            input.nef.sequence[static_cast<std::size_t>(first)].line, row.line));
  }
  read_sequence(path, input);
  say(nef_shift_list_problems(input.nef, index));
  // Without a residue to take a spin system every placement is "left out": no answer at all.
  bool any_residue = false;
  for (const SequenceResidue& residue : input.sequence.residues)
    any_residue = any_residue || can_hold_spin_system(residue);
  if (!any_residue)
    return fail(format_text(msg_no_usable_residue, path.c_str(), input.nef.molecular_system_line));
  Reading reading{path, statistics, input, std::move(index), {}, {}, {}, {}};
  input.spin_of_row.assign(input.nef.shifts.size(), -1);
  input.copy_row.assign(input.nef.shifts.size(), 0);
  std::vector<long> first_lines;
  for (std::size_t i = 0; i < input.nef.shifts.size(); ++i) {
    add_row(reading, i);
    if (input.spin_of_row[i] >= static_cast<int>(first_lines.size()))
      first_lines.push_back(input.nef.shifts[i].line);
  }
  qualify_shared_names(input, first_lines);
  for (const auto& [name, unused] : reading.unused)
    input.messages.push_back(
        format_text(msg_unused_atom, name.c_str(), path.c_str(), unused.rows, unused.line));
  bool any = false;
  for (const SpinSystemShifts& spin : input.spins) any = any || has_scored_shift(spin);
  if (!any) return fail(format_text(msg_no_spin_system, path.c_str(), input.nef.shift_list_line));
  return input;
}
