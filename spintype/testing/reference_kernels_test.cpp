/*
 * Checks the reference LU kernels and the Mahalanobis form against hand-worked values. The tests
 * cover determinants and signed log determinants, inverse times input, and solving from factors
 * with the right-hand side given in factor row order. SquareFixture holds each matrix, and its
 * data() gives the row pointers the kernels take.
 */
#include "testing/reference_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernels/lu_kernels.h"
#include "testing/test_support.h"

namespace {

TEST(ReferenceKernels, DeterminantAndSignedLogDeterminant) {
  // log_det is sign(det) times ln|det|: det -6 expects -ln 6, while two negative pivots multiply
  // to det 4 and give +ln 4.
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

TEST(ReferenceKernels, InverseTimesInputIsTheIdentity) {
  const std::vector<std::vector<std::vector<double>>> inputs = {
      {{4}},
      {{0, 2}, {3, 0}},
      {{1, 1, 0, 0}, {-5, 0, 1, 0}, {3, 0, 0, 1}, {0.5, 2, 1, 3}},
      {{0.16, 0.02, 0.1}, {0.02, 0.09, 0.05}, {0.1, 0.05, 4.0}},
  };
  for (const auto& values : inputs) {
    SquareFixture a(values);
    // Built from the same values only to get a matrix of the same order; the kernel overwrites
    // every entry.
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
  // The inverse of 4 is 0.25, which is exactly representable, so an exact comparison holds.
  EXPECT_EQ(out.rows[0][0], 0.25);
}

TEST(ReferenceKernels, SubstitutionSolvesWithTheRightHandSideInFactorOrder) {
  SquareFixture a({{0, 2}, {3, 0}});  // rows exchanged: index (1, 0)
  SquareFixture lu({{0, 0}, {0, 0}});
  int index[2];
  double sign = 0;
  // The leading zero forces a row exchange, and the call sets sign and index.
  lu_matrix_decomposition(a.data(), 2, index, &sign, lu.data());
  // Solve a x = (4, 9): x = (3, 2); b[i] = v[index[i]].
  const double v[2] = {4, 9};
  // In factor order b = (9, 4); then 3x = 9 and 2y = 4 give x = 3 and y = 2.
  double b[2] = {v[index[0]], v[index[1]]};
  lu_forward_backsubstitution(lu.data(), 2, index, b);
  EXPECT_DOUBLE_EQ(b[0], 3.0);
  EXPECT_DOUBLE_EQ(b[1], 2.0);
}

TEST(ReferenceKernels, MahalanobisForm) {
  SquareFixture identity({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const double x[3] = {1, 2, 3}, m[3] = {4, 6, 3};
  EXPECT_EQ(mahalanobis(x, m, identity.data(), 3), 25.0);  // squared distance 9 + 16
  SquareFixture a({{2, 1}, {1, 3}});
  const double y[2] = {1, 1}, zero[2] = {0, 0};
  EXPECT_EQ(mahalanobis(y, zero, a.data(), 2), 7.0);  // 2 + 1 + 1 + 3
  SquareFixture indefinite({{1, 0}, {0, -4}});
  EXPECT_EQ(mahalanobis(y, zero, indefinite.data(), 2), -3.0);  // not checked, can be negative
  // With n = 0 the form returns 0 before any pointer is read, so null pointers are allowed.
  EXPECT_EQ(mahalanobis(nullptr, nullptr, nullptr, 0), 0.0);    // the empty form
}

}  // namespace
