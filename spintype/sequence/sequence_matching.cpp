#include "sequence/sequence_matching.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "min_cost_matching.h"
#include "messages.h"
#include "report/report.h"
#include "residue_codes.h"

namespace {

// Class of a residue letter in the report's labelling, or -1 when the atom list has none.
int class_of(char letter, int class_count) {
  const int c = aa1_index(letter);
  return c < class_count ? c : -1;
}

// Share of class c in the report line of s, divided as the report divides it.
double class_share(const SpinSystem& s, int class_count, int c) {
  return s.proba[c] / share_divisor(s, class_count);
}

// Gives the positions chosen for each residue type to its spin systems in stream order: the
// same positions, the same total cost, and a result that does not hang on the solver's ties.
void order_within_types(std::vector<SequencePlace>& places, const std::string& residues) {
  for (const char letter : std::string(AA1)) {
    std::vector<int> positions;
    for (const SequencePlace& p : places)
      if (p.position >= 0 && residues[static_cast<std::size_t>(p.position)] == letter)
        positions.push_back(p.position);
    std::sort(positions.begin(), positions.end());
    std::size_t next = 0;
    for (SequencePlace& p : places)
      if (p.position >= 0 && residues[static_cast<std::size_t>(p.position)] == letter)
        p.position = positions[next++];
  }
}

}  // namespace

double residue_cost(const SpinSystem& s, int class_count, char letter) {
  const int c = class_of(letter, class_count);
  if (c < 0) return zero_share_cost;
  if (s.res_class != -1) return s.res_class == c ? 0.0 : zero_share_cost;
  const double share = class_share(s, class_count, c);
  // Not-a-number shares (an infinite likelihood) fail the test, like the report's.
  if (!(share > 0.0) || !std::isfinite(share)) return zero_share_cost;
  return -std::log(share);
}

std::vector<SequencePlace> match_to_sequence(const ClassifierData& data, const std::string& residues) {
  const int rows = data.spin_count;
  const int n_residues = static_cast<int>(residues.size());
  // Every spin system can go unassigned: one slot each after the residues.
  const int columns = n_residues + rows;
  std::vector<double> cost(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns),
                           unmatched_cost);
  for (int s = 0; s < rows; ++s) {
    double* row = cost.data() + static_cast<std::size_t>(s) * columns;
    // Residues of one type cost the same: each type's cost is computed once.
    double type_cost[aa_count];
    for (int c = 0; c < aa_count; ++c) type_cost[c] = residue_cost(data.vdata[s], data.class_count, AA1[c]);
    for (int j = 0; j < n_residues; ++j) {
      const int c = aa1_index(residues[static_cast<std::size_t>(j)]);
      row[j] = c >= 0 ? type_cost[c] : zero_share_cost;
    }
  }
  const std::vector<int> column_of = solve_min_cost_matching(cost, rows, columns);
  std::vector<SequencePlace> places(static_cast<std::size_t>(rows));
  for (int s = 0; s < rows; ++s)
    if (column_of[static_cast<std::size_t>(s)] < n_residues)
      places[static_cast<std::size_t>(s)].position = column_of[static_cast<std::size_t>(s)];
  order_within_types(places, residues);
  for (int s = 0; s < rows; ++s) {
    SequencePlace& p = places[static_cast<std::size_t>(s)];
    if (p.position < 0) continue;
    const int c = class_of(residues[static_cast<std::size_t>(p.position)], data.class_count);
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
