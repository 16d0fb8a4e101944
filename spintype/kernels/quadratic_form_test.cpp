#include "kernels/quadratic_form.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "testing/reference_kernels.h"
#include "testing/test_support.h"

namespace {

TEST(QuadraticForm, PiecesGiveTheBitsOfGslDgemvAndDdot) {
  // Random matrices and vectors of the engines' orders, the row sums split into up to three
  // pieces at every pair of cut points (the H, C and N rows of a spin system).
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int n = 1; n <= 12; ++n) {
    std::vector<double> block(n * n), x(n), m(n), v(n), sums(n), pieces(n);
    std::vector<double> transposed(n * n), kept((n + 1) * n);
    std::vector<double*> rows(n), columns(n);
    for (int i = 0; i < n; ++i) {
      rows[i] = block.data() + i * n;
      columns[i] = transposed.data() + i * n;
    }
    for (double& e : block) e = u(rng);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) columns[j][i] = rows[i][j];
    for (int i = 0; i < n; ++i) x[i] = 100 * u(rng), m[i] = 100 * u(rng), v[i] = x[i] - m[i];
    const double expected = mahalanobis(x.data(), m.data(), rows.data(), n);
    form_row_sums(rows.data(), n, v.data(), 0, n, nullptr, sums.data());
    EXPECT_TRUE(same_bits(form_from_row_sums(sums.data(), v.data(), n), expected)) << n;
    for (int cut1 = 0; cut1 <= n; ++cut1)
      for (int cut2 = cut1; cut2 <= n; ++cut2) {
        form_row_sums(rows.data(), n, v.data(), 0, cut1, nullptr, pieces.data());
        form_row_sums(rows.data(), n, v.data(), cut1, cut2, pieces.data(), pieces.data());
        form_row_sums(rows.data(), n, v.data(), cut2, n, pieces.data(), pieces.data());
        ASSERT_TRUE(same_bits(form_from_row_sums(pieces.data(), v.data(), n), expected))
            << n << " cut at " << cut1 << ", " << cut2;
        // The same pieces from the transpose, with every column's sums kept.
        form_row_sums_kept(columns.data(), n, v.data(), 0, cut1, kept.data(), n);
        form_row_sums_kept(columns.data(), n, v.data(), cut1, cut2, kept.data(), n);
        form_row_sums_kept(columns.data(), n, v.data(), cut2, n, kept.data(), n);
        ASSERT_TRUE(same_bits(form_from_row_sums(kept.data() + n * n, v.data(), n), expected))
            << n << " kept, cut at " << cut1 << ", " << cut2;
      }
  }
}

TEST(QuadraticForm, ClosedForms) {
  // A = [[2, 1], [1, 3]], v = (1, -2): A v = (0, -5), v^T A v = 10.
  double block[4] = {2, 1, 1, 3};
  double* rows[2] = {block, block + 2};
  const double v[2] = {1, -2};
  double sums[2];
  form_row_sums(rows, 2, v, 0, 1, nullptr, sums);  // first column only: (2, 1)
  EXPECT_EQ(sums[0], 2.0);
  EXPECT_EQ(sums[1], 1.0);
  form_row_sums(rows, 2, v, 1, 2, sums, sums);
  EXPECT_EQ(sums[0], 0.0);
  EXPECT_EQ(sums[1], -5.0);
  EXPECT_EQ(form_from_row_sums(sums, v, 2), 10.0);
  EXPECT_EQ(form_from_row_sums(nullptr, nullptr, 0), 0.0);  // the empty form
}

TEST(QuadraticForm, FormsSideBySideGiveTheBitsOfGslOneByOne) {
  // Up to nine vectors through one matrix, read through a view of its transpose (the layout
  // the decompositions leave), so that the lanes are filled, partly filled and repeated.
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int n = 0; n <= 14; ++n)
    for (int count = 1; count <= 9; ++count) {
      std::vector<double> block(n * n), transposed(n * n), m(n);
      std::vector<double*> rows(n);
      for (int i = 0; i < n; ++i) rows[i] = block.data() + i * n;
      for (double& e : block) e = u(rng);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) transposed[j * n + i] = rows[i][j];
      for (double& e : m) e = 100 * u(rng);
      std::vector<std::vector<double>> x(count, std::vector<double>(n));
      std::vector<const double*> values;
      for (auto& v : x) {
        for (double& e : v) e = 100 * u(rng);
        values.push_back(v.data());
      }
      std::vector<std::size_t> column_offset(n);
      for (int j = 0; j < n; ++j) column_offset[j] = static_cast<std::size_t>(j) * n;
      const MatrixView view{transposed.data(), 1, column_offset.data()};
      std::vector<double> q(count), scratch(forms_scratch_doubles(n));
      forms_through_matrix(view, n, m.data(), values.data(), count, q.data(), scratch.data());
      for (int t = 0; t < count; ++t) {
        const double expected = n == 0 ? 0.0 : mahalanobis(x[t].data(), m.data(), rows.data(), n);
        ASSERT_TRUE(same_bits(q[t], expected))
            << "order " << n << ", vector " << t << " of " << count;
      }
    }
}

}  // namespace
