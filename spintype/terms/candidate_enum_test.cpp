#include "terms/candidate_enum.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;

// An enumeration record over given candidate lists (as left by the candidate selection).
struct Record {
  AssignmentEnum e;
  int n_obs;
  int n_atoms;
  Record(const Lists& lists, int atoms) : n_obs(static_cast<int>(lists.size())), n_atoms(atoms) {
    alloc_enum_data(e, std::max(n_obs, 1), std::max(n_atoms, 1));
    for (int i = 0; i < n_obs; ++i) {
      e.max_val[i] = static_cast<int>(lists[i].size());
      for (int p = 0; p < e.max_val[i]; ++p) e.val[i][p] = lists[i][p];
    }
  }
  ~Record() { free_enum_data(e); }
  // Every assignment as "a0 a1 ...;" (the atom of each shift), checking the tags on the way.
  std::string all() {
    std::string out;
    if (select_enum_init_first(e, n_obs, n_atoms) != 0) return "none";
    do {
      std::vector<int> expected_tag(static_cast<std::size_t>(n_atoms), -1);
      for (int i = 0; i < n_obs; ++i) {
        const int a = e.val[i][e.pos[i]];
        expected_tag[a] = i;
        out += std::to_string(a) + (i + 1 < n_obs ? " " : "");
      }
      EXPECT_EQ(std::vector<int>(e.tag, e.tag + n_atoms), expected_tag) << out;
      out += ";";
    } while (select_enum_next(e, n_obs) == 0);
    for (int i = 0; i < n_obs; ++i) EXPECT_EQ(e.pos[i], -1);
    for (int j = 0; j < n_atoms; ++j) EXPECT_EQ(e.tag[j], -1);
    return out;
  }
};

TEST(AssignmentEnum, OrderIsLexicographicInCandidatePositionsWithSharedAtomsSkipped) {
  struct Case {
    const char* name;
    Lists lists;
    int atoms;
    std::string expected;
  } cases[] = {
      {"two shifts", {{0, 1, 2}, {0, 1}}, 3, "0 1;1 0;2 0;2 1;"},
      {"three shifts, three atoms: the 3! permutations",
       {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
       3,
       "0 1 2;0 2 1;1 0 2;1 2 0;2 0 1;2 1 0;"},
      {"three shifts sharing two atoms", {{0, 1}, {0, 1}, {0, 1}}, 2, "none"},
      {"no shift: one empty assignment", {}, 2, ";"},
      {"no shift, no atom", {}, 0, ";"},
      {"one shift", {{1, 3}}, 4, "1;3;"},
  };
  for (auto& c : cases) {
    Record r(c.lists, c.atoms);
    EXPECT_EQ(r.all(), c.expected) << c.name;
  }
}

TEST(AssignmentEnum, CountIsTheNumberOfPartialPermutations) {
  // Four shifts over six atoms, every atom a candidate: 6!/2! = 360 assignments, all distinct.
  Lists lists(4, {0, 1, 2, 3, 4, 5});
  Record r(lists, 6);
  std::string all = r.all();
  EXPECT_EQ(std::count(all.begin(), all.end(), ';'), 360);
  // A second round after exhaustion starts again from the first assignment.
  EXPECT_EQ(r.all(), all);
}

// Candidate selection over atoms whose means lie 100 ppm apart, all with deviation 1.
struct Selection {
  std::vector<double> mean, sd, x;
  AssignmentEnum e;
  int result;
  Selection(const std::vector<double>& shifts, int atoms) : mean(atoms), sd(atoms, 1.0), x(shifts) {
    for (int j = 0; j < atoms; ++j) mean[j] = 100.0 * j;
    const int n = static_cast<int>(x.size());
    alloc_enum_data(e, std::max(n, 1), std::max(atoms, 1));
    result = init_enum_data(e, mean.data(), sd.data(), atoms, 0, n, x.data());
  }
  ~Selection() { free_enum_data(e); }
};

TEST(AssignmentEnum, CandidateWindowIsADensityThreshold) {
  // For deviation 1 the window is |x - mean| < sqrt(2 ln(1 / (1e-6 sqrt(2 pi)))) = 5.0771 ppm.
  Selection inside({5.07}, 1);
  EXPECT_EQ(inside.result, 0);
  Selection outside({5.08}, 1);
  EXPECT_EQ(outside.result, 1);
  // A shift without candidates ends the selection at once.
  Selection none({0.0, 50.0, 100.0}, 2);
  EXPECT_EQ(none.result, 1);
  EXPECT_EQ(none.e.max_val[2], 0);  // the shift after the empty one was never examined
}

TEST(AssignmentEnum, PruningRemovesAtomsClaimedBySingleCandidateShifts) {
  struct Case {
    const char* name;
    Lists before;
    int result;
    Lists after;
  } cases[] = {
      {"one pass", {{0}, {0, 1}, {1, 2}}, 0, {{0}, {1}, {2}}},
      {"a shift reduced earlier in the pass claims later in it",
       {{1, 2}, {0}, {0, 1}},
       0,
       {{2}, {0}, {1}}},
      {"two shifts with the same single atom", {{1}, {0, 1}, {1}}, 2, {}},
      {"nothing to prune", {{0, 1}, {0, 1}}, 0, {{0, 1}, {0, 1}}},
  };
  for (auto& c : cases) {
    Record r(c.before, 3);
    EXPECT_EQ(prune_candidates(r.e, r.n_obs), c.result) << c.name;
    if (c.result == 0) {
      Lists after;
      for (int i = 0; i < r.n_obs; ++i) after.emplace_back(r.e.val[i], r.e.val[i] + r.e.max_val[i]);
      EXPECT_EQ(after, c.after) << c.name;
    }
  }
}

TEST(AssignmentEnum, SelectionKeepsCandidatesInAtomOrderAndPrunes) {
  // Atoms of the type start at class atom 1 (offset); shift 0 fits atoms 0 and 1 of the type,
  // shift 1 only atom 0, so pruning leaves shift 0 with atom 1.
  std::vector<double> mean = {999, 10.0, 12.0, 50.0}, sd = {1, 2, 2, 1};
  std::vector<double> x = {11.0, 1.0};
  AssignmentEnum e;
  alloc_enum_data(e, 2, 3);
  EXPECT_EQ(init_enum_data(e, mean.data(), sd.data(), 3, 1, 2, x.data()), 0);
  EXPECT_EQ(e.max_val[0], 1);
  EXPECT_EQ(e.val[0][0], 1);
  EXPECT_EQ(e.max_val[1], 1);
  EXPECT_EQ(e.val[1][0], 0);
  free_enum_data(e);
}

TEST(AssignmentEnum, NoShiftSelectsNothingAndEnumeratesOnce) {
  AssignmentEnum e;
  alloc_enum_data(e, 1, 2);
  EXPECT_EQ(init_enum_data(e, nullptr, nullptr, 2, 0, 0, nullptr), 0);
  EXPECT_EQ(select_enum_init_first(e, 0, 2), 0);
  EXPECT_EQ(e.tag[0], -1);
  EXPECT_EQ(e.tag[1], -1);
  EXPECT_EQ(select_enum_next(e, 0), 1);
  free_enum_data(e);
  EXPECT_EQ(e.val, nullptr);
  EXPECT_EQ(e.tag, nullptr);
}

}  // namespace
