#include "sequence/sequence_matching.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "messages.h"
#include "min_cost_matching.h"
#include "report/report.h"
#include "residue_codes.h"

namespace {

// Share of class c in the report line of s, divided as the report divides it.
double class_share(const SpinSystem& s, int class_count, int c) {
  return s.proba[c] / share_divisor(s, class_count);
}

// The sequence positions of each residue type (AA1 order), in sequence order, at most limit of
// each: no matching gives one type more residues than there are spin systems.
std::vector<std::vector<int>> positions_by_type(const std::string& residues, int limit) {
  std::vector<std::vector<int>> positions(aa_count);
  for (std::size_t j = 0; j < residues.size(); ++j) {
    const int c = aa1_index(residues[j]);
    if (c >= 0 && positions[static_cast<std::size_t>(c)].size() < static_cast<std::size_t>(limit))
      positions[static_cast<std::size_t>(c)].push_back(static_cast<int>(j));
  }
  return positions;
}

}  // namespace

double residue_cost(const ClassifierData& data, const SpinSystem& s, char letter) {
  const int c = class_of_residue(data, aa1_index(letter));
  if (c < 0) return zero_share_cost;
  if (s.res_class != -1) return s.res_class == c ? 0.0 : zero_share_cost;
  const double share = class_share(s, data.class_count, c);
  // Not-a-number shares (an infinite likelihood) fail the test, like the report's.
  if (!(share > 0.0) || !std::isfinite(share)) return zero_share_cost;
  return -std::log(share);
}

std::vector<SequencePlace> match_to_sequence(const ClassifierData& data,
                                             const std::string& residues) {
  const int rows = data.spin_count;
  // Residues of one type cost the same for a spin system, so one column per residue a matching
  // could use (at most one per spin system and type) gives the same cheapest total as one per
  // residue of the sequence, with a problem the size of the spin systems, not of the sequence.
  const std::vector<std::vector<int>> positions = positions_by_type(residues, rows);
  std::vector<int> column_type;  // residue type of each residue column
  for (int c = 0; c < aa_count; ++c)
    column_type.insert(column_type.end(), positions[static_cast<std::size_t>(c)].size(), c);
  const int n_residues = static_cast<int>(column_type.size());
  // Every spin system can go unassigned: one slot each after the residues.
  const int columns = n_residues + rows;
  std::vector<double> cost(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns),
                           unmatched_cost);
  for (int s = 0; s < rows; ++s) {
    double* row = cost.data() + static_cast<std::size_t>(s) * columns;
    double type_cost[aa_count];
    for (int c = 0; c < aa_count; ++c) type_cost[c] = residue_cost(data, data.vdata[s], AA1[c]);
    for (int j = 0; j < n_residues; ++j)
      row[j] = type_cost[column_type[static_cast<std::size_t>(j)]];
  }
  const std::vector<int> column_of = solve_min_cost_matching(cost, rows, columns);
  // The spin systems matched to a type take its first positions in the sequence, in stream
  // order: the same total cost, and a result that does not hang on the solver's ties.
  std::vector<SequencePlace> places(static_cast<std::size_t>(rows));
  std::size_t next[aa_count] = {};
  for (int s = 0; s < rows; ++s) {
    const int j = column_of[static_cast<std::size_t>(s)];
    if (j >= n_residues) continue;
    const std::size_t c = static_cast<std::size_t>(column_type[static_cast<std::size_t>(j)]);
    places[static_cast<std::size_t>(s)].position = positions[c][next[c]++];
  }
  for (int s = 0; s < rows; ++s) {
    SequencePlace& p = places[static_cast<std::size_t>(s)];
    if (p.position < 0) continue;
    const int c = class_of_residue(data, aa1_index(residues[static_cast<std::size_t>(p.position)]));
    p.share = c >= 0 ? class_share(data.vdata[s], data.class_count, c) : 0.0;
  }
  return places;
}

void print_sequence_matching(const ClassifierData& data, const std::string& residues) {
  const std::vector<SequencePlace> places = match_to_sequence(data, residues);
  std::fputs(sequence_block_header, stdout);
  for (int s = 0; s < data.spin_count; ++s) {
    if (data.vdata[s].res_class != -1) continue;
    const SequencePlace& p = places[static_cast<std::size_t>(s)];
    if (p.position < 0)
      std::printf(sequence_block_unassigned, s + 1);
    else
      std::printf(sequence_block_assigned, s + 1, residues[static_cast<std::size_t>(p.position)],
                  p.position + 1, p.share);
  }
}
