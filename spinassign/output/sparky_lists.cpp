#include "output/sparky_lists.h"

#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "output/assigned_nef.h"
#include "sparky_writer.h"

namespace {

// Spin systems by chain and sequence code, as their peaks name them.
using SpinIndex = std::map<std::pair<std::string, std::string>, int>;

SpinIndex spin_index(const NefInput& input) {
  SpinIndex index;
  for (std::size_t s = 0; s < input.spins.size(); ++s)
    index.emplace(std::make_pair(input.chains[s], input.codes[s]), static_cast<int>(s));
  return index;
}

// The residue a peak dimension's spin system stands for: its placement, or the residue before
// it for an i-1 atom; -1 when it names no spin system, the spin system is unplaced, or no
// residue precedes it.
int residue_of(const PeakAtom& atom, const SpinIndex& index, const NefInput& input,
               const std::vector<SpinOutcome>& outcomes, double min_confidence, bool& names_spin) {
  std::string code = atom.sequence_code;
  const bool previous = code.size() > 2 && code.compare(code.size() - 2, 2, "-1") == 0;
  if (previous) code.resize(code.size() - 2);
  const auto found = index.find({atom.chain_code, code});
  names_spin = found != index.end();
  if (!names_spin) return -1;
  const auto s = static_cast<std::size_t>(found->second);
  // The user's own (fixed) residues stay; a placement takes its residue only where -o would
  // write it, so that a tentative one is not handed back as sure.
  if (input.spins[s].fixed_residue < 0 &&
      !placement_written(input.spins[s], outcomes[s], min_confidence))
    return -1;
  const int residue = outcomes[s].residue;
  if (!previous) return residue;
  if (input.sequence.residues[static_cast<std::size_t>(residue)].chain_start) return -1;
  return residue - 1;
}

std::string file_stem(const std::string& frame) {
  constexpr std::string_view prefix = "nef_nmr_spectrum_";
  std::string stem = frame.compare(0, prefix.size(), prefix) == 0 && frame.size() > prefix.size()
                         ? frame.substr(prefix.size())
                         : frame;
  for (char& c : stem)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') c = '_';
  return stem;
}

}  // namespace

PeakList assigned_peak_list(const PeakList& list, const NefInput& input,
                            const std::vector<SpinOutcome>& outcomes, double min_confidence) {
  const SpinIndex index = spin_index(input);
  PeakList assigned = list;
  for (Peak& peak : assigned.peaks)
    for (PeakAtom& atom : peak.assigned) {
      bool names_spin = false;
      const int residue = residue_of(atom, index, input, outcomes, min_confidence, names_spin);
      if (!names_spin) continue;
      if (residue < 0) {
        atom = PeakAtom{};
        continue;
      }
      const SequenceResidue& r = input.sequence.residues[static_cast<std::size_t>(residue)];
      atom = {r.chain, r.sequence_code, r.name, atom.atom_name};
    }
  return assigned;
}

std::vector<SparkyFile> assigned_sparky_files(const std::vector<PeakList>& lists,
                                              const NefInput& input,
                                              const std::vector<SpinOutcome>& outcomes,
                                              double min_confidence) {
  std::vector<SparkyFile> files;
  std::set<std::string> names;
  for (const PeakList& list : lists) {
    const std::string stem = file_stem(list.name);
    std::string name = stem + ".list";
    for (int n = 2; !names.insert(name).second; ++n)
      name = stem + "_" + std::to_string(n) + ".list";
    files.push_back(
        {name, sparky_list_text(assigned_peak_list(list, input, outcomes, min_confidence))});
  }
  return files;
}
