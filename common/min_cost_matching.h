// Min-cost bipartite matching (the linear assignment problem): give each row (a spin system)
// its own column (a residue of the sequence, or an "unassigned" slot) so that the summed cost
// is smallest. Solved exactly by
// the Hungarian method with row and column potentials, O(rows^2 * columns).
#pragma once

#include <vector>

// cost holds rows * columns values, row after row (rows <= columns, all finite). Returns, for
// each row, its column in one cheapest matching; an empty result for rows == 0.
std::vector<int> solve_min_cost_matching(const std::vector<double>& cost, int rows, int columns);
