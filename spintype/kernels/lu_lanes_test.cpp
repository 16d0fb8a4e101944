// Decompositions side by side must give, lane by lane, the bits of decomposing each matrix
// alone: the half log-determinant and every element of the inverse.
#include "kernels/lu_lanes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "kernels/lu_kernels.h"
#include "messages.h"
#include "testing/test_support.h"

namespace {

// Symmetric positive definite (the engines' sub-matrices) or general (every row exchange).
SquareFixture random_square(std::mt19937& rng, int n, bool symmetric) {
  std::uniform_real_distribution<double> u(-2.0, 2.0);
  SquareFixture a(n);
  for (double& e : a.block) e = u(rng);
  if (symmetric) {
    SquareFixture s(n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double sum = i == j ? 0.5 : 0.0;
        for (int k = 0; k < n; ++k) sum += a.rows[i][k] * a.rows[j][k];
        s.rows[i][j] = sum;
      }
    return s;
  }
  return a;
}

// Decomposes the matrices together and checks each lane against the single decomposition;
// undone receives the mask of lanes left undone.
void check_lanes(std::vector<SquareFixture>& matrices, const char* what, unsigned& undone) {
  const int n = matrices[0].n;
  const int used = static_cast<int>(matrices.size());
  LuLanes lanes;
  alloc_lu_lanes(lanes, n);
  for (int l = 0; l < used; ++l) load_lu_lane(lanes, l, matrices[l].rows.data());
  double half_log_det[lu_lane_count];
  undone = decompose_lu_lanes(lanes, used, half_log_det);
  LuWorkspace ws;
  alloc_lu_workspace(ws, n);
  SquareFixture inverse_t(n);
  std::vector<std::size_t> column_offset(n);
  for (int l = 0; l < used; ++l) {
    if (undone & (1u << l)) continue;
    const double h = 0.5 * lu_log_determinant_and_inverse_transposed(matrices[l].rows.data(), ws,
                                                                     inverse_t.rows.data());
    EXPECT_TRUE(same_bits(half_log_det[l], h)) << what << ", order " << n << ", lane " << l;
    const MatrixView view = lu_lane_inverse(lanes, l, column_offset.data());
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        ASSERT_TRUE(
            same_bits(view.base[i * view.row_stride + view.column_offset[j]], inverse_t.rows[j][i]))
            << what << ", order " << n << ", lane " << l << ", element " << i << ", " << j;
  }
  release_lu_workspace(ws);
}

TEST(LuLanes, EveryLaneHasTheBitsOfItsOwnDecomposition) {
  std::mt19937 rng(31);
  for (bool symmetric : {true, false})
    for (int n = 1; n <= 18; ++n)
      for (int used = 1; used <= lu_lane_count; ++used) {
        std::vector<SquareFixture> matrices;
        for (int l = 0; l < used; ++l) matrices.push_back(random_square(rng, n, symmetric));
        unsigned undone = 0;
        check_lanes(matrices, symmetric ? "symmetric" : "general", undone);
        EXPECT_EQ(undone, 0u);
      }
}

TEST(LuLanes, ALaneWithAnInfiniteMultiplierIsLeftToTheSingleDecomposition) {
  // The threshold of a step is the element in place when it begins, and every later row above
  // it is exchanged in: with the column (1e-310, 1e300, 2e-310) the pivot is 2e-310 and the
  // multiplier of the row holding 1e300 overflows. There a product with the zeros the lanes
  // skip is not zero, so that lane is reported undone; the others are still done.
  std::mt19937 rng(3);
  std::vector<SquareFixture> matrices;
  for (int l = 0; l < 3; ++l) matrices.push_back(random_square(rng, 3, true));
  SquareFixture& odd = matrices[1];
  const double rows[3][3] = {{1e-310, 1, 0}, {1e300, 0, 1}, {2e-310, 1, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) odd.rows[i][j] = rows[i][j];
  unsigned undone = 0;
  check_lanes(matrices, "infinite multiplier", undone);
  EXPECT_EQ(undone, 1u << 1);
}

TEST(LuLanesDeathTest, AZeroPivotInAnyLaneStopsTheProgram) {
  std::mt19937 rng(9);
  std::vector<SquareFixture> matrices;
  for (int l = 0; l < 2; ++l) matrices.push_back(random_square(rng, 3, true));
  for (double& e : matrices[1].block) e = 1.0;  // rank 1
  LuLanes lanes;
  alloc_lu_lanes(lanes, 3);
  for (int l = 0; l < 2; ++l) load_lu_lane(lanes, l, matrices[l].rows.data());
  double half_log_det[lu_lane_count];
  EXPECT_EXIT(decompose_lu_lanes(lanes, 2, half_log_det), testing::ExitedWithCode(1),
              "singular matrix");
}

}  // namespace
