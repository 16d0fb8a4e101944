#include "spin_simulator.h"

#include <cstdio>
#include <cstdlib>

#include "messages.h"
#include "nef_names.h"
#include "random_stream.h"

namespace {

// The amide peak (H or N) that every triple-resonance experiment starts from.
bool has_amide(const ListedResidue& residue) {
  for (const ListedShift& s : residue.shifts)
    if (s.atom == "H" || s.atom == "N") return true;
  return false;
}

const char* isotope_of(char type) { return type == 'H' ? "1" : type == 'C' ? "13" : "15"; }

// The shift as written: the entry's value when its nucleus gets no noise (so that zero noise
// reproduces the entry exactly), else the noisy value to 0.001 ppm.
std::string written_value(const ListedShift& shift, double deviation, double normal) {
  if (deviation == 0) return shift.value;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f",
                std::strtod(shift.value.c_str(), nullptr) + deviation * normal);
  return text;
}

}  // namespace

std::vector<SpinSource> spin_sources(const EntryResidues& entry, const EntryChains& chains) {
  std::vector<SpinSource> sources;
  for (const EntryChain& chain : chains.chains)
    for (std::size_t p = 1; p < chain.residue_at.size(); ++p) {
      if (chain.residue_at[p] < 0) continue;
      const ListedResidue& own = entry.residues[static_cast<std::size_t>(chain.residue_at[p])];
      if (own.label == "PRO" || !has_amide(own)) continue;
      const int before = chain.residue_at[p - 1];
      sources.push_back({&chain, p, &own,
                         before < 0 ? nullptr : &entry.residues[static_cast<std::size_t>(before)]});
    }
  return sources;
}

std::string data_name(const std::string& entry_id) {
  std::string name = "nef_" + entry_id;
  for (char& c : name)
    if (c <= ' ' || c == '\'' || c == '"' || c == '#' || c > '~') c = '_';
  return name;
}

void add_sequence(const EntryChains& chains, NefDocument& document) {
  for (const EntryChain& chain : chains.chains) {
    const std::size_t n = chain.polymer->labels.size();
    for (std::size_t p = 0; p < n; ++p)
      document.sequence.push_back({chain.code, (*chain.numbers)[p], chain.polymer->labels[p],
                                   n == 1       ? "single"
                                   : p == 0     ? "start"
                                   : p + 1 == n ? "end"
                                                : "middle"});
  }
}

bool is_previous_residue_atom(const std::string& atom) {
  return atom == "CA" || atom == "CB" || atom == "C" || atom == "HA" || atom == "HA2" ||
         atom == "HA3";
}

Simulation simulate_spin_systems(const EntryResidues& entry, const EntryChains& chains,
                                 const AtomFilter& filter, const SimulationParams& params) {
  Simulation simulation;
  NefDocument& document = simulation.document;
  document.data_name = data_name(entry.entry_id);
  document.program_name = "spinlister";
  document.program_version = spinlister_release;
  document.uuid = document.data_name + "-spinlister-seed-" + std::to_string(params.seed);
  document.shift_list_name = "simulated";
  add_sequence(chains, document);

  // Draws, in this order: the shuffle (Fisher-Yates from the last spin system down), then for
  // each shift copy in writing order one uniform deviate (left out when below drop) and one
  // normal deviate (the noise), whether or not the copy is kept or noisy, so that one copy's
  // fate never shifts another's draws.
  RandomStream stream = random_stream(params.seed);
  std::vector<SpinSource> sources = spin_sources(entry, chains);
  for (std::size_t i = sources.size(); i > 1; --i)
    std::swap(sources[i - 1], sources[random_below(stream, i)]);

  int written = 0;
  for (const SpinSource& source : sources) {
    const std::string code = "@" + std::to_string(written + 1);
    const std::size_t first_row = document.shifts.size();
    const auto add_copies = [&](const ListedResidue& residue, bool previous) {
      for (const ListedShift& shift : residue.shifts) {
        if (previous && !is_previous_residue_atom(shift.atom)) continue;
        if (!filter_keeps(filter, residue.label, shift.atom, shift.type)) continue;
        const double uniform = random_uniform(stream);
        const double normal = random_normal(stream);
        if (uniform < params.drop) continue;
        const double deviation = shift.type == 'H' ? params.noise_h : params.noise_c;
        document.shifts.push_back({"@-", previous ? code + "-1" : code, ".",
                                   nef_name_of_star_atom(residue.label, shift.atom),
                                   written_value(shift, deviation, normal), ".",
                                   std::string(1, shift.type), isotope_of(shift.type)});
      }
    };
    add_copies(*source.own, false);
    if (source.before != nullptr) add_copies(*source.before, true);
    if (document.shifts.size() == first_row) continue;  // every copy left out
    ++written;
    simulation.truth.push_back({code, source.chain->code, source.own->number, source.own->label});
  }
  return simulation;
}
