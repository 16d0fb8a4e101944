/*
 * Computes, for each amino acid that occurred, the covariance and correlation matrices of its atom
 * descriptions and writes them as blocks. residue_descriptions finds the amino acid's rows,
 * common_shifts pairs two rows over their shared residue instances, and pair_spread gives the pair
 * means and variances that pair_covariance and the correlation both use. compute_covariances must
 * run first: it creates cdata and the matrices that calculate_correlation_coefficients and the
 * print functions read.
 */
#include "covariance.h"

#include <cmath>

#include "atoms.h"
#include "guarded.h"
#include "messages.h"
#include "stats_format.h"

// Both lists must be in ascending instance order for the merge to find every match. For example,
// instances 0, 2, 5, 9 against 1, 2, 9, 11 pair only at 2 and 9.
void common_shifts(const std::vector<InstanceShift>& a, const std::vector<InstanceShift>& b,
                   std::vector<ShiftPair>& common) {
  common.clear();
  auto i = a.begin();
  auto j = b.begin();
  // Once either list is used up, the rest of the other has no partner.
  while (i != a.end() && j != b.end()) {
    if (i->instance < j->instance) {
      ++i;
    } else if (j->instance < i->instance) {
      ++j;
    } else {
      common.push_back(ShiftPair{i->value, j->value});
      ++i;
      ++j;
    }
  }
}

PairSpread pair_spread(const std::vector<ShiftPair>& common) {
  PairSpread s;
  s.m = static_cast<int>(common.size());
  // With fewer than two pairs the m - 1 divisor would be zero, so the means and variances stay 0.
  if (s.m < 2) return s;
  long double sum_a = 0, sum_b = 0;
  for (const ShiftPair& p : common) {
    sum_a += p.a;
    sum_b += p.b;
  }
  s.mean_a = sum_a / s.m;
  s.mean_b = sum_b / s.m;
  long double ssd_a = 0, ssd_b = 0;
  for (const ShiftPair& p : common) {
    ssd_a += (p.a - s.mean_a) * (p.a - s.mean_a);
    ssd_b += (p.b - s.mean_b) * (p.b - s.mean_b);
  }
  s.var_a = ssd_a / (s.m - 1);
  s.var_b = ssd_b / (s.m - 1);
  return s;
}

float pair_covariance(const std::vector<ShiftPair>& common, const PairSpread& s) {
  float cell = 0.0f;
  // Each product is added in long double and the sum is rounded back to float, so every partial
  // sum loses precision.
  for (const ShiftPair& p : common) cell += (p.a - s.mean_a) * (p.b - s.mean_b);
  cell /= static_cast<float>(s.m - 1);
  return cell;
}

// The scan covers every description, taking first from the first match and end from the last one.
// If c's rows were not contiguous, the range would also take in other amino acids' rows.
DescRange residue_descriptions(const TallyData& data, int c) {
  DescRange range{0, 0};
  bool found = false;
  for (int d = 0; d < data.desc_count; ++d) {
    if (data.cs_res[d] != c) continue;
    if (!found) range.first = d;
    range.end = d + 1;
    found = true;
  }
  return range;
}

// Gives a matrix a zero-filled dim by dim block with its row pointers. Defined as a macro so that
// the guarded checks name compute_covariances and the member as written ("(data->cdata[k].cov)").
#define CREATE_MATRIX(rows, block, dim, rows_text, block_text)                           \
  do {                                                                                   \
    GUARDED_RESIZE(rows, static_cast<std::size_t>(dim), rows_text);                      \
    GUARDED_RESIZE(block, static_cast<std::size_t>(dim) * static_cast<std::size_t>(dim), \
                   block_text);                                                          \
    for (int r_ = 0; r_ < (dim); ++r_) (rows)[r_] = (block).data() + r_ * (dim);         \
  } while (0)

void compute_covariances(TallyData& data, const TallyParams& params) {
  // Entries of amino acids that never occurred are left as the resize made them, with dim 0.
  GUARDED_RESIZE(data.cdata, static_cast<std::size_t>(aa_count), "data->cdata");
  std::vector<ShiftPair> common;
  for (int i = 0; i < aa_count; ++i) {
    if (data.res_count[i] == 0) continue;
    const DescRange range = residue_descriptions(data, i);
    CovarianceBlock& block = data.cdata[i];
    block.dim = range.end - range.first;
    // The block starts zero-filled, so the diagonal maxima below start from 0. A description with
    // no partner sharing at least two instances keeps a 0 variance.
    CREATE_MATRIX(block.cov, block.cov_block, block.dim, "(data->cdata[k].cov)",
                  "(data->cdata[k].cov)[0]");
    if (params.pcc || params.plcc)
      CREATE_MATRIX(block.cor_coef, block.cor_coef_block, block.dim, "(data->cdata[k].cor_coef)",
                    "(data->cdata[k].cor_coef)[0]");
    float** cov = block.cov.data();
    for (int r = 0; r < block.dim; ++r) {
      // Only pairs with c > r are visited: the diagonal takes the largest pair variance, never the
      // variance over all of the atom's own shifts. For ALA HA, the variance is 1 with CB but 0.5
      // with HB, so the diagonal keeps 1.
      for (int c = r + 1; c < block.dim; ++c) {
        common_shifts(data.cs_val[range.first + r], data.cs_val[range.first + c], common);
        const PairSpread s = pair_spread(common);
        // A pair sharing fewer than two instances gets covariance 0 and leaves both diagonal
        // elements unchanged.
        if (s.m < 2) {
          cov[r][c] = 0.0f;
        } else {
          // Each diagonal element keeps the largest of its atom's pair variances.
          if (s.var_a > cov[r][r]) cov[r][r] = static_cast<float>(s.var_a);
          if (s.var_b > cov[c][c]) cov[c][c] = static_cast<float>(s.var_b);
          cov[r][c] = pair_covariance(common, s);
        }
        // Mirroring keeps the matrix symmetric without computing the lower triangle.
        cov[c][r] = cov[r][c];
      }
    }
  }
}

void print_covariances(const TallyData& data, OutputFile& out) {
  FILE* fp = out.fp;
  for (int i = 0; i < aa_count; ++i) {
    if (data.res_count[i] == 0) continue;
    const CovarianceBlock& block = data.cdata[i];
    std::fprintf(fp, STATS_COV_OPEN, AA3[i], data.res_count[i], block.dim);
    for (int r = 0; r < block.dim; ++r) {
      for (int c = 0; c < block.dim; ++c)
        std::fprintf(fp, STATS_COV_VALUE, static_cast<double>(block.cov[r][c]));
      std::fputs("\n", fp);
    }
    std::fputs(stats_cov_close, fp);
  }
}

// Requires cor_coef to have been created, which compute_covariances does only under pcc or plcc.
void calculate_correlation_coefficients(TallyData& data) {
  std::vector<ShiftPair> common;
  for (int i = 0; i < aa_count; ++i) {
    if (data.res_count[i] == 0) continue;
    const int first = residue_descriptions(data, i).first;
    CovarianceBlock& block = data.cdata[i];
    float** cor = block.cor_coef.data();
    for (int r = 0; r < block.dim; ++r) {
      // c starts at r, so the diagonal is the stored diagonal divided by the variance over all of
      // the atom's own shifts. For ALA CB this is 8 / (134.75 / 3) = 0.1781.
      for (int c = r; c < block.dim; ++c) {
        common_shifts(data.cs_val[first + r], data.cs_val[first + c], common);
        const PairSpread s = pair_spread(common);
        if (s.m < 2) {
          cor[r][c] = 0.0f;
        } else {
          // sqrt of the C library (double), rounded to single precision.
          const float root = static_cast<float>(std::sqrt(static_cast<double>(s.var_a * s.var_b)));
          // A zero root means at least one column is constant (SER HA is 4.0 in both instances),
          // so the coefficient is set to 0 instead of dividing by zero.
          cor[r][c] = root == 0.0f ? 0.0f : block.cov[r][c] / root;
        }
        cor[c][r] = cor[r][c];
      }
    }
  }
}

void print_correlation_coefficients(const TallyData& data, OutputFile& out) {
  FILE* fp = out.fp;
  for (int i = 0; i < aa_count; ++i) {
    if (data.res_count[i] == 0) continue;
    const int first = residue_descriptions(data, i).first;
    const CovarianceBlock& block = data.cdata[i];
    // A header row of atom names is followed by one row per atom, each led by its name.
    std::fprintf(fp, STATS_COR_OPEN, AA3[i], block.dim);
    std::fputs(cor_title_indent, fp);
    for (int j = 0; j < block.dim; ++j)
      std::fprintf(fp, cor_atom_format, split_description(data.atom_desc[first + j]).atom.c_str());
    std::fputs("\n", fp);
    for (int r = 0; r < block.dim; ++r) {
      std::fprintf(fp, cor_atom_format, split_description(data.atom_desc[first + r]).atom.c_str());
      for (int c = 0; c < block.dim; ++c)
        std::fprintf(fp, cor_value_format, static_cast<double>(block.cor_coef[r][c]));
      std::fputs("\n", fp);
    }
    std::fputs(stats_cor_close, fp);
  }
}
