#include "atoms.h"

#include <array>

#include "atom_list.h"
#include "diagnostics.h"
#include "guarded.h"
#include "messages.h"

DescParts split_description(const std::string& desc) {
  const std::size_t first = desc.find(' ');
  const std::size_t second = desc.find(' ', first + 1);
  DescParts parts;
  parts.residue = desc.substr(0, first);
  parts.atom = desc.substr(first + 1, second - first - 1);
  parts.type = second + 1 < desc.size() ? desc[second + 1] : '\0';
  return parts;
}

void get_atoms_to_analyse(const TallyParams& params, TallyData& data) {
  FILE* in_fp = GUARDED_OPEN(params.in_fname.c_str(), "r");
  AtomListRead read = read_atom_list(in_fp, shifttally_atom_list_rules, params.in_fname.c_str());
  // Both refusals (no entry, a token too long to be a listed atom) stop the run before any
  // entry is read, so they are written whatever the verbosity, like the no-entry error.
  if (!read.error.empty()) tally_fail(params.verbosity, level_always, "%s", read.error.c_str());
  data.desc_count = static_cast<int>(read.entries.size());
  GUARDED_RESIZE(data.atom_desc, read.entries.size(), "(data->atom_desc)");
  for (std::size_t i = 0; i < read.entries.size(); ++i) {
    const AtomListEntry& e = read.entries[i];
    data.atom_desc[i] = shifttally_atom_key(e.residue, e.atom, e.type, params.gan != 0);
  }
  GUARDED_CLOSE(in_fp, "in_fp");
}

void init_htbl_AA3(TallyData& data, const TallyParams& params) {
  // Room for four times the entries read (before duplicates are dropped) plus the codes, so
  // that entering never fails for lack of space.
  registry_create(data.registry, 4 * static_cast<std::size_t>(data.desc_count) + 40);
  if (!registry_enter_aa3(data.registry, Aa3Value::position))
    tally_fail(params.verbosity, level_errors, msg_htbl_aa3);
}

namespace {

// Refuses a list in which some amino acid's descriptions are split by another amino acid's:
// its covariance block spans its first to its last description, and the statistics file that
// spintype reads needs each residue's rows together.
void check_residues_together(const TallyData& data, const TallyParams& params) {
  std::array<bool, aa_count> seen{};
  for (int i = 0; i < data.desc_count; ++i) {
    const int c = data.cs_res[i];
    if (i > 0 && c != data.cs_res[i - 1] && seen[c])
      tally_fail(params.verbosity, level_errors, msg_atoms_not_together, AA3[c],
                 params.in_fname.c_str());
    seen[c] = true;
  }
}

}  // namespace

void init_htbl(TallyData& data, const TallyParams& params) {
  GUARDED_RESIZE(data.cs_res, static_cast<std::size_t>(data.desc_count), "data->cs_res");
  for (int i = 0; i < data.desc_count;) {
    const std::string& desc = data.atom_desc[i];
    const std::string residue = split_description(desc).residue;
    const int* position = registry_find(data.registry, residue);
    if (position == nullptr)
      tally_fail(params.verbosity, level_errors, msg_shifttally_unknown_residue, residue.c_str());
    data.cs_res[i] = *position;
    if (registry_find(data.registry, desc) != nullptr) {
      tally_say(params.verbosity, level_warnings, stdout, msg_shifttally_duplicate, desc.c_str());
      data.atom_desc.erase(data.atom_desc.begin() + i);
      --data.desc_count;
      continue;  // position i now holds the next description
    }
    if (registry_enter(data.registry, desc, i) == nullptr)
      tally_fail(params.verbosity, level_errors, msg_htbl_atom_desc);
    ++i;
  }
  data.cs_res.resize(static_cast<std::size_t>(data.desc_count));
  check_residues_together(data, params);
}
