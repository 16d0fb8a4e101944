/*
 * Builds the test inputs: round statistics for four residue types, sequences that can be joined
 * chain after chain, spin systems cut from per-residue shifts, and energy parameters without the
 * tail and gross terms.
 */
#include "testing/test_protein.h"

#include <cmath>

namespace {

void add_type(ShiftStatistics& statistics, const char* code, double h, double n, double ca,
              double cb) {
  ResidueTypeStatistics& type = statistics.types[aa3_index(code)];
  // NaN marks an atom the type lacks, so GLY gets no CB entry and PRO no H entry, while N and CA
  // are always added.
  if (!std::isnan(h)) type.atoms.push_back({"H", 'H', h, 0.5, 0.0});
  type.atoms.push_back({"N", 'N', n, 4.0, 0.0});
  type.atoms.push_back({"CA", 'C', ca, 2.0, 0.0});
  if (!std::isnan(cb)) type.atoms.push_back({"CB", 'C', cb, 2.0, 0.0});
}

}  // namespace

ShiftStatistics test_statistics() {
  const double none = std::nan("");
  ShiftStatistics statistics;
  add_type(statistics, "ALA", 8.2, 123.0, 52.5, 19.0);
  add_type(statistics, "GLY", 8.3, 109.0, 45.3, none);
  add_type(statistics, "SER", 8.3, 116.0, 58.5, 63.8);
  add_type(statistics, "PRO", none, 134.0, 63.3, 31.9);
  return statistics;
}

ProteinSequence test_sequence(const std::vector<std::string>& names, const std::string& chain) {
  ProteinSequence sequence;
  for (std::size_t i = 0; i < names.size(); ++i)
    sequence.residues.push_back(
        {chain, std::to_string(i + 1), names[i], aa3_index(names[i].c_str()), i == 0});
  return sequence;
}

void add_chain(ProteinSequence& sequence, const ProteinSequence& more) {
  sequence.residues.insert(sequence.residues.end(), more.residues.begin(), more.residues.end());
}

SpinSystemShifts cut_spin_system(const ProteinSequence& sequence,
                                 const std::vector<ResidueShifts>& shifts, int r) {
  SpinSystemShifts spin;
  spin.name = std::to_string(r + 1);
  // The name is '@' before r+1, so r = 4 gives "@5".
  spin.name.insert(spin.name.begin(), '@');
  const ResidueShifts& own = shifts[r];
  // A proline's spin system has no own H, matching the statistics, which give PRO none.
  if (sequence.residues[r].name != "PRO") spin.own.push_back({"H", own.h});
  spin.own.push_back({"N", own.n});
  spin.own.push_back({"CA", own.ca});
  if (!std::isnan(own.cb)) spin.own.push_back({"CB", own.cb});
  // The preceding CA and CB are copied only when r-1 lies in the same chain. A glycine before r
  // adds no CB because its shift is NaN.
  if (r > 0 && !sequence.residues[r].chain_start) {
    spin.previous.push_back({"CA", shifts[r - 1].ca});
    if (!std::isnan(shifts[r - 1].cb)) spin.previous.push_back({"CB", shifts[r - 1].cb});
  }
  return spin;
}

EnergyParams plain_energy() {
  EnergyParams params;
  params.tail_weight = 0.0;
  params.gross_weight = 0.0;
  params.neighbour_corrections = false;
  return params;
}
