#include "search/local_posterior.h"

#include <gtest/gtest.h>

namespace {

// Two spin systems on two residues with costs own[s][r]; no links, nothing else free.
CostTables two_by_two(double own00, double own01, double own10, double own11) {
  CostTables tables;
  tables.spin_count = tables.residue_count = 2;
  tables.own = {own00, own01, own10, own11};
  tables.previous.assign(4, 0.0);
  tables.link.assign(4, 0.0);
  tables.unassigned = {100.0, 100.0};
  tables.holds = {1, 1};
  tables.linked_to_previous = {0, 0};
  tables.class_count = 1;
  tables.own_class = {0, 0};
  tables.type_before = {0, 0};
  tables.copy_only.assign(2 * (aa_count + 1), 0.0);
  return tables;
}

TEST(LocalPosterior, SharesOfTheSwap) {
  // Swapping the two costs (1 + 1) - (0 + 0) = 2 nats: shares 1/(1 + e^-2) and e^-2/(1 + e^-2)
  // = 0.880797 and 0.119203; leaving a spin system out costs 100 and stays below the cut.
  const CostTables tables = two_by_two(0.0, 1.0, 1.0, 0.0);
  const Placement fixed_only{{-1, -1}, {-1, -1}};
  const MovableSets sets = movable_sets(tables, fixed_only);
  const Placement placement{{0, 1}, {0, 1}};
  const auto shares = local_posterior(tables, sets, placement);
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(shares[s].size(), 2u);
    EXPECT_EQ(shares[s][0].residue, s);
    EXPECT_NEAR(shares[s][0].share, 0.880797077978, 1e-9);
    EXPECT_EQ(shares[s][1].residue, 1 - s);
    EXPECT_NEAR(shares[s][1].share, 0.119202922022, 1e-9);
  }
}

TEST(LocalPosterior, IdenticalSpinSystemsSplitEvenly) {
  const CostTables tables = two_by_two(3.0, 5.0, 3.0, 5.0);
  const MovableSets sets = movable_sets(tables, Placement{{-1, -1}, {-1, -1}});
  const auto shares = local_posterior(tables, sets, Placement{{0, 1}, {0, 1}});
  EXPECT_NEAR(shares[0][0].share, 0.5, 1e-12);
  EXPECT_NEAR(shares[1][0].share, 0.5, 1e-12);
}

}  // namespace
