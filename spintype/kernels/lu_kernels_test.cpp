#include "kernels/lu_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "testing/test_support.h"

namespace {

TEST(LuKernels, DeterminantAndSignedLogDeterminant) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> a;
    double det;
    double log_det;
  } cases[] = {
      {"order 1", {{-4}}, -4, -std::log(4.0)},
      {"one exchange", {{0, 2}, {3, 0}}, -6, -std::log(6.0)},
      {"two negative pivots", {{-1, 0}, {0, -4}}, 4, std::log(4.0)},
      {"positive definite", {{4, 2}, {2, 3}}, 8, std::log(8.0)},
      {"leading zero, pivot from below", {{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}, -2, -std::log(2.0)},
  };
  for (auto& c : cases) {
    SquareFixture a(c.a);
    EXPECT_NEAR(lu_matrix_determinant(a.data(), a.n), c.det, 1e-12) << c.name;
    EXPECT_NEAR(lu_matrix_log_determinant(a.data(), a.n), c.log_det, 1e-12) << c.name;
  }
}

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
  EXPECT_EQ(lu.rows[2][0], 3.0);         // the pivot stays in its stored row
  EXPECT_EQ(lu.rows[0][0], 1.0 / 3.0);   // multiplier of row 0, kept in place
  EXPECT_EQ(a.rows[1][0], -5.0);         // the input is not changed
  EXPECT_DOUBLE_EQ(lu_matrix_determinant(a.data(), 4), 120.0);
}

TEST(LuKernels, InverseTimesInputIsTheIdentity) {
  const std::vector<std::vector<std::vector<double>>> inputs = {
      {{4}},
      {{0, 2}, {3, 0}},
      {{1, 1, 0, 0}, {-5, 0, 1, 0}, {3, 0, 0, 1}, {0.5, 2, 1, 3}},
      {{0.16, 0.02, 0.1}, {0.02, 0.09, 0.05}, {0.1, 0.05, 4.0}},
  };
  for (const auto& values : inputs) {
    SquareFixture a(values);
    SquareFixture inv(values);
    lu_decomposition_mat_inv(a.data(), a.n, inv.data());
    for (int i = 0; i < a.n; ++i)
      for (int j = 0; j < a.n; ++j) {
        double sum = 0;
        for (int k = 0; k < a.n; ++k) sum += inv.rows[i][k] * a.rows[k][j];
        EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << "order " << a.n << " at " << i << "," << j;
      }
  }
  SquareFixture four(std::vector<std::vector<double>>{{4}});
  SquareFixture out(std::vector<std::vector<double>>{{0}});
  lu_decomposition_mat_inv(four.data(), 1, out.data());
  EXPECT_EQ(out.rows[0][0], 0.25);
}

TEST(LuKernels, SubstitutionSolvesWithTheRightHandSideInFactorOrder) {
  SquareFixture a({{0, 2}, {3, 0}});  // rows exchanged: index (1, 0)
  SquareFixture lu({{0, 0}, {0, 0}});
  int index[2];
  double sign = 0;
  lu_matrix_decomposition(a.data(), 2, index, &sign, lu.data());
  // Solve a x = (4, 9): x = (3, 2); b[i] = v[index[i]].
  const double v[2] = {4, 9};
  double b[2] = {v[index[0]], v[index[1]]};
  lu_forward_backsubstitution(lu.data(), 2, index, b);
  EXPECT_DOUBLE_EQ(b[0], 3.0);
  EXPECT_DOUBLE_EQ(b[1], 2.0);
}

TEST(LuKernelsDeathTest, SingularMatricesStopTheProgram) {
  for (auto values : {std::vector<std::vector<double>>{{1, 0}, {2, 0}},
                      std::vector<std::vector<double>>{{1, 2}, {1, 2}},
                      std::vector<std::vector<double>>{{0}}}) {
    SquareFixture a(values);
    EXPECT_EXIT(lu_matrix_log_determinant(a.data(), a.n), testing::ExitedWithCode(1),
                "^Error in lu_matrix_decomposition: singular matrix.\n$");
  }
}

TEST(LuKernels, MahalanobisForm) {
  SquareFixture identity({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const double x[3] = {1, 2, 3}, m[3] = {4, 6, 3};
  EXPECT_EQ(mahalanobis(x, m, identity.data(), 3), 25.0);  // squared distance 9 + 16
  SquareFixture a({{2, 1}, {1, 3}});
  const double y[2] = {1, 1}, zero[2] = {0, 0};
  EXPECT_EQ(mahalanobis(y, zero, a.data(), 2), 7.0);  // 2 + 1 + 1 + 3
  SquareFixture indefinite({{1, 0}, {0, -4}});
  EXPECT_EQ(mahalanobis(y, zero, indefinite.data(), 2), -3.0);  // not checked, can be negative
  EXPECT_EQ(mahalanobis(nullptr, nullptr, nullptr, 0), 0.0);     // the empty form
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

TEST(LuKernels, NormalDensity) {
  EXPECT_NEAR(gauss_proba(0, 0, 1), 0.3989422804014327, 1e-16);
  EXPECT_NEAR(gauss_proba(5.5, 4.5, 0.5), std::exp(-2.0) / (0.5 * std::sqrt(2 * M_PI)), 1e-15);
  // A residue type without data (deviation 0) or a damaged row gives no density, not NaN.
  EXPECT_EQ(gauss_proba(4.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, 0.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, NAN), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, INFINITY), 0.0);
  EXPECT_EQ(gauss_proba(4.0, NAN, 1.0), 0.0);
  EXPECT_EQ(gauss_proba(4.0, 4.0, -1.0), 0.0);
}

}  // namespace
