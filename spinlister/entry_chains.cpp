/*
 * Matches each molecule of an entry's shift list to one polymer and numbering, then maps polymer
 * positions back to shift-list residues. Residues are first grouped by molecule, in order of first
 * appearance. For each group, every polymer is tried under both its own and its author numbering,
 * and the pair that finds the most residues is kept. EntryChain holds pointers into polymers.
 */
#include "entry_chains.h"

#include <map>

#include "format_text.h"
#include "messages.h"

namespace {

// Chains are lettered A to Z, then numbered.
std::string chain_code(std::size_t index) {
  // Index 25 gives "Z", and index 26 gives "27": numbering continues from the position rather than
  // restarting at 1.
  return index < 26 ? std::string(1, static_cast<char>('A' + index)) : std::to_string(index + 1);
}

// Position of residue (number and label) in polymer under numbering, or -1.
int position_in(const EntryPolymer& polymer, const std::vector<std::string>& numbering,
                const ListedResidue& residue) {
  // A match needs both the number and the label. An empty numbering, such as a polymer without
  // author numbers, finds nothing.
  for (std::size_t i = 0; i < numbering.size(); ++i)
    if (numbering[i] == residue.number && polymer.labels[i] == residue.label)
      return static_cast<int>(i);
  return -1;
}

}  // namespace

EntryChains entry_chains(const EntryResidues& entry, const std::vector<EntryPolymer>& polymers,
                         const std::string& path) {
  EntryChains result;
  // The entry's residues by molecule, molecules in order of first appearance.
  std::vector<std::string> molecules;
  std::map<std::string, std::vector<std::size_t>> members;
  for (std::size_t r = 0; r < entry.residues.size(); ++r) {
    const std::string& molecule = entry.residues[r].molecule;
    // count is checked before operator[] inserts the key, so only a molecule's first residue
    // records its order.
    if (!members.count(molecule)) molecules.push_back(molecule);
    members[molecule].push_back(r);
  }
  for (const std::string& molecule : molecules) {
    const std::vector<std::size_t>& residues = members[molecule];
    EntryChain chain{chain_code(result.chains.size()), nullptr, nullptr, {}};
    std::size_t best = 0;
    for (const EntryPolymer& polymer : polymers)
      for (const auto* numbering : {&polymer.numbers, &polymer.author_numbers}) {
        std::size_t found = 0;
        for (std::size_t r : residues)
          found += position_in(polymer, *numbering, entry.residues[r]) >= 0;
        // Strict > keeps the first winner on ties, and tries own numbers before author numbers.
        // Because best starts at 0, a molecule with no residue found leaves polymer null.
        if (found > best) best = found, chain.polymer = &polymer, chain.numbers = numbering;
      }
    // A single unmatched molecule stops the loop; chains already built stay in result next to the
    // error.
    if (chain.polymer == nullptr) {
      result.error = format_text(msg_no_sequence_for_shifts, path.c_str());
      return result;
    }
    // Every polymer position starts at -1 (no shifts) until a found residue fills it.
    chain.residue_at.assign(chain.numbers->size(), -1);
    for (std::size_t r : residues) {
      const ListedResidue& residue = entry.residues[r];
      const int at = position_in(*chain.polymer, *chain.numbers, residue);
      if (at < 0)
        result.warnings.push_back(format_text(msg_residue_not_in_sequence, residue.number.c_str(),
                                              residue.label.c_str(), path.c_str()));
      else
        chain.residue_at[static_cast<std::size_t>(at)] = static_cast<int>(r);
    }
    result.chains.push_back(std::move(chain));
  }
  return result;
}
