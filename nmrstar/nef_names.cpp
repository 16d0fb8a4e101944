/*
 * Places NEF shift rows on residues of the molecular system, on unassigned spin systems or on
 * residues the system lacks, and maps NEF atom names to the NMR-STAR 2.1 names that residue_atoms
 * lists. nef_residue_index sorts (chain, code) keys stably; nef_residue_at, nef_place,
 * nef_repeated_residue and nef_shift_list_problems all search or scan that order. The index holds
 * views into the sequence rows, which must stay alive. An atom name is tried as given, then as
 * nmrstar21_atom_name rewrites it, then with its x or y replaced by digits, each time through
 * exact_or_wildcard.
 */
#include "nef_names.h"

#include <algorithm>
#include <string>

#include "nmrstar3_shifts.h"
#include "residue_atoms.h"

namespace {

// The suffix that marks the atoms of the residue before, as in "45-1" or "@12-1".
constexpr std::string_view previous_suffix = "-1";

// A linear search of the residue's atom list.
bool has_atom(std::span<const std::string_view> atoms, std::string_view name) {
  return std::find(atoms.begin(), atoms.end(), name) != atoms.end();
}

// ASCII digits only; an empty string is false.
bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name of the residue itself, or a "%" wildcard: the two rules that "x" and "y" build on.
std::vector<std::string_view> exact_or_wildcard(std::string_view residue,
                                                std::span<const std::string_view> atoms,
                                                std::string_view name) {
  for (std::string_view atom : atoms)
    if (atom == name) return {atom};
  // A name without "%", or "%" alone, that is not an atom stands for nothing here; SER "HBz" ends
  // so.
  if (name.size() < 2 || name.back() != '%') return {};
  const std::string_view stem = name.substr(0, name.size() - 1);
  std::vector<std::string_view> names;
  for (std::string_view atom : atoms) {
    // A methyl group's pseudo-atom answers alone and at once: ALA HB% gives HB. A stem that is an
    // atom but no proton group does not stop the loop.
    if (atom == stem && is_proton_group(residue, stem)) return {atom};
    // The stem followed only by digits, in the atom list's order: SER HB% gives HB2 and HB3. ALA
    // H% gives nothing, since HA and HB end in letters.
    if (atom.size() > stem.size() && atom.substr(0, stem.size()) == stem &&
        all_digits(atom.substr(stem.size())))
      names.push_back(atom);
  }
  return names;
}

}  // namespace

NefResidueIndex nef_residue_index(const std::vector<NefSequenceRow>& sequence) {
  NefResidueIndex index;
  // Keys are views of each row's chain and sequence code paired with the row's index, so the index
  // must not outlive the sequence.
  for (std::size_t i = 0; i < sequence.size(); ++i)
    index.keys.push_back(
        {{sequence[i].chain_code, sequence[i].sequence_code}, static_cast<int>(i)});
  // Stable: of two rows with one name, the first stays first and is the one found.
  std::stable_sort(index.keys.begin(), index.keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Taken from the sorted keys with adjacent duplicates skipped, chains ends up sorted and unique,
  // as binary_search in nef_place needs.
  for (const auto& [key, row] : index.keys)
    if (index.chains.empty() || index.chains.back() != key.first) index.chains.push_back(key.first);
  return index;
}

// Example with rows A 9, A 2, A 9, A 2: sorted keys are (A,2):1, (A,2):3, (A,9):0, (A,9):2. The
// first pair gives {1, 3}; the second has 2 < 3 and replaces it, giving {0, 2}. Of three equal
// keys, the first two rows win, since their second index is the smaller.
std::pair<int, int> nef_repeated_residue(const NefResidueIndex& index) {
  std::pair<int, int> repeated{-1, -1};
  // The sort is stable: equal keys stand side by side, the earlier row first.
  for (std::size_t i = 1; i < index.keys.size(); ++i)
    if (index.keys[i].first == index.keys[i - 1].first &&
        (repeated.second < 0 || index.keys[i].second < repeated.second))
      repeated = {index.keys[i - 1].second, index.keys[i].second};
  return repeated;
}

int nef_residue_at(const NefResidueIndex& index, std::string_view chain, std::string_view code) {
  const std::pair<std::string_view, std::string_view> key{chain, code};
  // lower_bound lands on the first of equal keys, which the stable sort keeps as the earliest row;
  // key order is byte order, not numeric ("10" sorts before "9").
  auto at = std::lower_bound(index.keys.begin(), index.keys.end(), key,
                             [](const auto& entry, const auto& k) { return entry.first < k; });
  return at != index.keys.end() && at->first == key ? at->second : -1;
}

NefPlace nef_place(const NefResidueIndex& index, std::string_view chain, std::string_view code) {
  const int residue = nef_residue_at(index, chain, code);
  // An exact match is tried first, so a code such as "-1" that names a residue is that residue and
  // not a suffix.
  if (residue >= 0) return {NefOwner::residue, residue, code};
  // The code must be longer than "-1", so "-1" alone never counts as an i-1 code.
  const bool previous = code.size() > previous_suffix.size() &&
                        code.substr(code.size() - previous_suffix.size()) == previous_suffix;
  const std::string_view base =
      previous ? code.substr(0, code.size() - previous_suffix.size()) : code;
  if (previous) {
    const int before = nef_residue_at(index, chain, base);
    if (before >= 0) return {NefOwner::residue_previous, before, base};
  }
  // A known chain with a plain base code names a missing residue; "A 109-1" also lands here with
  // base "109", while "A @5" or a chain the sequence lacks becomes a spin system.
  if (std::binary_search(index.chains.begin(), index.chains.end(), chain) &&
      base.find('@') == std::string_view::npos)
    return {NefOwner::missing_residue, -1, base};
  return {previous ? NefOwner::spin_system_previous : NefOwner::spin_system, -1, base};
}

std::vector<StarProblem> nef_shift_list_problems(const NefEntry& entry,
                                                 const NefResidueIndex& index) {
  std::vector<StarProblem> problems;
  // Residues the system lacks, in the order of their first rows: row count and first line.
  std::vector<std::pair<std::pair<std::string_view, std::string_view>, std::pair<int, long>>>
      missing;
  // One flag per sequence row, so a residue with many renamed rows is counted once.
  std::vector<char> renamed_residue(entry.sequence.size(), 0);
  int renamed = 0;
  std::string first_renamed;
  long first_renamed_line = 0;
  for (const NefShiftRow& row : entry.shifts) {
    const NefPlace place = nef_place(index, row.chain_code.text, row.sequence_code.text);
    // Missing residues are counted by (chain, base code) in the order of their first rows; "A
    // 110-1" counts toward A 110.
    if (place.owner == NefOwner::missing_residue) {
      const std::pair<std::string_view, std::string_view> key{row.chain_code.text, place.code};
      auto at = std::find_if(missing.begin(), missing.end(),
                             [&](const auto& m) { return m.first == key; });
      if (at == missing.end())
        missing.push_back({key, {1, row.line}});
      else
        ++at->second.first;
    }
    // Only rows of the residue's own atoms are compared; i-1 rows and spin systems are skipped.
    if (place.owner != NefOwner::residue) continue;
    const NefSequenceRow& residue = entry.sequence[static_cast<std::size_t>(place.residue)];
    if (nef_row_residue_name(residue, row) == residue.residue_name ||
        renamed_residue[static_cast<std::size_t>(place.residue)])
      continue;
    renamed_residue[static_cast<std::size_t>(place.residue)] = 1;
    // Only the first renamed residue is spelled out in the message; the rest only add to the
    // count.
    if (renamed++ == 0) {
      first_renamed = std::string(row.chain_code.text) + " " + std::string(place.code) + " " +
                      std::string(row.residue_name.text) + ", " +
                      std::string(residue.residue_name) + " there";
      first_renamed_line = row.line;
    }
  }
  // Missing-residue warnings come before the rename warning, whatever their lines.
  for (const auto& [key, count] : missing)
    problems.push_back({false, count.second,
                        "residue " + std::string(key.first) + " " + std::string(key.second) +
                            " of the shift list is not in the molecular system: its " +
                            std::to_string(count.first) + " row(s) are left out"});
  if (renamed > 0)
    problems.push_back(
        {false, first_renamed_line,
         std::to_string(renamed) +
             " residue(s) of the shift list have other names in the molecular system (first: " +
             first_renamed + "): their atoms are read under the shift list's name"});
  return problems;
}

std::string_view nef_row_residue_name(const NefSequenceRow& residue, const NefShiftRow& row) {
  const std::string_view given = row.residue_name.text;
  // ".", "?" and an empty name all fall back to the molecular system's name.
  return given == "." || given == "?" || given.empty() ? residue.residue_name : given;
}

std::vector<std::string_view> star_names_of_nef_atom(std::string_view residue,
                                                     std::string_view nef_atom) {
  const std::span<const std::string_view> atoms = residue_atoms(residue);
  // A residue the atom lists lack (UNK, ".", lowercase "ala") stands for nothing.
  if (atoms.empty()) return {};
  std::vector<std::string_view> names = exact_or_wildcard(residue, atoms, nef_atom);
  if (!names.empty()) return names;
  const std::string_view group = nmrstar21_atom_name(residue, nef_atom);
  // nmrstar21_atom_name's rewrite is used only when it changes the name and gives an atom of the
  // residue; ALA HB1 reaches HB this way.
  if (group != nef_atom && has_atom(atoms, group)) return exact_or_wildcard(residue, atoms, group);
  // Only the last x or y is replaced, so ILE HG1x changes its final x.
  const std::size_t at = nef_atom.find_last_of("xy");
  if (at == std::string_view::npos) return {};
  // The residue's atoms that the name stands for with a digit in place of x or y, in the
  // digit's order: x takes the first, y the second.
  std::vector<std::vector<std::string_view>> choices;
  std::string name(nef_atom);
  // Each digit 1 to 9 is tried in place of the letter, keeping non-empty results in digit order.
  // SER HBx: HB1 finds nothing, HB2 and HB3 do, so the choices are [HB2], [HB3].
  for (char digit = '1'; digit <= '9'; ++digit) {
    name[at] = digit;
    std::vector<std::string_view> found = exact_or_wildcard(residue, atoms, name);
    if (!found.empty()) choices.push_back(std::move(found));
  }
  // x takes the first choice and y the second; a y with fewer than two choices gives nothing.
  const std::size_t pick = nef_atom[at] == 'x' ? 0 : 1;
  return pick < choices.size() ? choices[pick] : std::vector<std::string_view>{};
}

std::string nef_name_of_star_atom(std::string_view residue, std::string_view atom) {
  // ALA HB becomes HB%, while SER HB2 is no proton group and stays HB2.
  return is_proton_group(residue, atom) ? std::string(atom) + "%" : std::string(atom);
}
