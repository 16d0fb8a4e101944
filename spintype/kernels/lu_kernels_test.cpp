#include "kernels/lu_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "testing/reference_kernels.h"
#include "testing/test_support.h"

namespace {

TEST(LuKernels, PivotIsTheLastRowAboveTheStartingThresholdNotTheLargest) {
  // First column magnitudes 1, 5, 3, 0.5: the rows of magnitude 5 and 3 both exceed the
  // threshold 1 and are swapped in one after the other; the sign flips twice. The later
  // columns need no exchange.
  SquareFixture a({{1, 5, 0, 0}, {-5, 1, 2, 0}, {3, 0, 0, 0}, {0.5, 1, 1, 4}});
  SquareFixture lu({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  int index[4];
  double sign = 0;
  lu_matrix_decomposition(a.data(), 4, index, &sign, lu.data());
  EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{2, 0, 1, 3}));
  EXPECT_EQ(sign, 1.0);
  EXPECT_EQ(lu.rows[2][0], 3.0);        // the pivot stays in its stored row
  EXPECT_EQ(lu.rows[0][0], 1.0 / 3.0);  // multiplier of row 0, kept in place
  EXPECT_EQ(a.rows[1][0], -5.0);        // the input is not changed
  EXPECT_DOUBLE_EQ(lu_matrix_determinant(a.data(), 4), 120.0);
}

TEST(LuKernelsDeathTest, SingularMatricesStopTheProgram) {
  for (auto values :
       {std::vector<std::vector<double>>{{1, 0}, {2, 0}},
        std::vector<std::vector<double>>{{1, 2}, {1, 2}}, std::vector<std::vector<double>>{{0}}}) {
    SquareFixture a(values);
    EXPECT_EXIT(lu_matrix_log_determinant(a.data(), a.n), testing::ExitedWithCode(1),
                "^Error in lu_matrix_decomposition: singular matrix.\n$");
  }
}

// Random symmetric matrices with row exchanges on the way (small diagonal elements), some
// indefinite, of the orders the engines meet.
std::vector<std::vector<double>> random_matrix(std::mt19937& rng, int n) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      // Orders that are multiples of 3 get small diagonals: many row exchanges.
      const double diagonal = 0.3 * u(rng) + (n % 3 ? 2.0 : 0.0);
      a[i][j] = a[j][i] = i == j ? diagonal : u(rng);
    }
  return a;
}

TEST(LuKernels, OneDecompositionGivesTheBitsOfTwo) {
  std::mt19937 rng(5);
  for (int n = 1; n <= 24; ++n) {
    for (int k = 0; k < 5; ++k) {
      SquareFixture a(random_matrix(rng, n));
      const std::vector<std::vector<double>> zeros(n, std::vector<double>(n));
      SquareFixture inv_twice(zeros);
      const double log_det = lu_matrix_log_determinant(a.data(), n);
      lu_decomposition_mat_inv(a.data(), n, inv_twice.data());
      LuWorkspace ws;
      alloc_lu_workspace(ws, n);
      // The inverse is written transposed.
      SquareFixture inv_t(zeros);
      EXPECT_TRUE(same_bits(lu_log_determinant_and_inverse_transposed(a.data(), ws, inv_t.data()),
                            log_det));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          ASSERT_TRUE(same_bits(inv_t.rows[j][i], inv_twice.rows[i][j])) << "order " << n;
      release_lu_workspace(ws);
      EXPECT_EQ(ws.lu_mat, nullptr);
    }
  }
}

}  // namespace
