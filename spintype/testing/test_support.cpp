/*
 * Builds test fixtures that own the storage behind the library's pointer-based records
 * (row-pointer matrices, ResidueStats, SpinSystem), so tests can make them from plain vectors. It
 * also gives an independent normal density, a plain reference evaluation of the selected dependent
 * likelihood, and a copy of classifier data limited to chosen spin systems. Each fixture's record
 * points into that fixture's own vectors, so those vectors must not be resized or reassigned while
 * the record is in use. The reference evaluation walks the assignments in three nested loops, H
 * outermost and N innermost. When a type's assignment changes, it refills only that type's
 * covariance rows and decomposes every sub-matrix anew.
 */
#include "testing/test_support.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "terms/likelihood_terms.h"
#include "terms/select_records.h"
#include "testing/reference_kernels.h"

// memcmp compares the representations, unlike ==, so 0.0 and -0.0 differ and two NaNs with the
// same bits are equal.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Order 0 still gets a 1-element block and one row pointer; order 3 gets 9 elements and 3 rows.
SquareFixture::SquareFixture(int order)
    : n(order),
      block(static_cast<std::size_t>(std::max(order, 1)) * std::max(order, 1)),
      rows(static_cast<std::size_t>(std::max(order, 1))) {
  // The stride is rows.size() rather than n, so for order 0 row 0 starts at the block's only
  // element.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = block.data() + i * rows.size();
}

// values must have at least values.size() entries in each row; an empty values gives order 0 and
// copies nothing.
SquareFixture::SquareFixture(const std::vector<std::vector<double>>& values)
    : SquareFixture(static_cast<int>(values.size())) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rows[i][j] = values[i][j];
}

void make_class(ClassFixture& f, int h, int c, int n, std::vector<double> mean,
                std::vector<double> std_dev, std::vector<double> miss,
                std::vector<std::vector<double>> cov) {
  // The mean, std_dev and miss vectors are indexed by atom, so each needs a entries.
  const int a = h + c + n;
  f.mean = std::move(mean);
  f.std_dev = std::move(std_dev);
  f.miss = std::move(miss);
  f.cov_block.assign(static_cast<std::size_t>(a) * a, 0.0);
  // With no cov given, std_dev {0.5, 2} gives the diagonal 0.25 and 4, with zeros elsewhere.
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j)
      f.cov_block[i * a + j] =
          cov.empty() ? (i == j ? f.std_dev[i] * f.std_dev[i] : 0.0) : cov[i][j];
  f.cov_rows.resize(static_cast<std::size_t>(a));
  // The row pointers are taken after assign has sized cov_block, and any later reassignment of the
  // block would leave them dangling.
  for (int i = 0; i < a; ++i) f.cov_rows[i] = f.cov_block.data() + i * a;
  f.atom_type.assign(static_cast<std::size_t>(a), 'H');
  // For h=2, c=1, n=1 the types are H, H, C, N.
  for (int i = h; i < a; ++i) f.atom_type[i] = i < h + c ? 'C' : 'N';
  // Value-initialised first, so the fields not set below (such as cov_missing) start from their
  // defaults.
  f.stats = ResidueStats{};
  f.stats.H_num = h;
  f.stats.C_num = c;
  f.stats.N_num = n;
  f.stats.atom_num = a;
  f.stats.mean = f.mean.data();
  f.stats.std_dev = f.std_dev.data();
  f.stats.miss = f.miss.data();
  f.stats.cov = f.cov_rows.data();
  f.stats.atom_type = f.atom_type.data();
}

void make_spin(SpinFixture& f, std::vector<double> h, std::vector<double> c, std::vector<double> n,
               int res_class, int classes) {
  f.H = std::move(h);
  f.C = std::move(c);
  f.N = std::move(n);
  f.proba.assign(static_cast<std::size_t>(classes), 0.0);
  f.spin = SpinSystem{};
  f.spin.res_class = res_class;
  f.spin.H_num = static_cast<int>(f.H.size());
  f.spin.C_num = static_cast<int>(f.C.size());
  f.spin.N_num = static_cast<int>(f.N.size());
  // proba gets one zeroed slot per class and is handed to the record through a pointer.
  f.spin.tot_num = f.spin.H_num + f.spin.C_num + f.spin.N_num;
  f.spin.H_val = f.H.data();
  f.spin.C_val = f.C.data();
  f.spin.N_val = f.N.data();
  f.spin.proba = f.proba.data();
}

double normal_density(double x, double mean, double sd) {
  // With x equal to mean and sd=1, the density is 1/sqrt(2*pi), about 0.3989.
  const double pi = std::acos(-1.0);
  return std::exp(-(x - mean) * (x - mean) / (2 * sd * sd)) / std::sqrt(2 * pi * sd * sd);
}

double plain_select_dep_proba(const SpinSystem& s, const ResidueStats& r) {
  if (r.cov_missing) return 0.0;
  TypeBlock b[type_count];
  type_blocks(s, r, b);
  const int d = s.tot_num;
  int first_row[type_count + 1];
  type_first_rows(b, first_row);
  // Taking max(d, 1) keeps the buffers non-empty for a spin system with no shifts.
  std::vector<double> values(std::max(d, 1)), means(std::max(d, 1));
  std::vector<int> row_atom(std::max(d, 1));
  for (int t = 0; t < type_count; ++t)
    for (int i = 0; i < b[t].n_obs; ++i) values[first_row[t] + i] = b[t].x[i];
  SquareFixture cov(d), inv(d);
  TypeRecords records;
  AssignmentEnum* e = records.e;
  double sum = 0.0;
  // Records the atoms assigned to type t, refills only that type's rows, and returns the type's
  // weight. The outer types' rows stay as they were set.
  auto place = [&](int t) {
    assigned_rows(e[t], b[t], first_row[t], row_atom.data());
    fill_covariance_rows(cov.rows.data(), means.data(), r, row_atom.data(), first_row[t],
                         first_row[t + 1]);
    return occupancy_weight(r, b[t], e[t].tag, -1);
  };
  // When the records cannot be prepared or some type has no assignment, no term is added and the
  // sum stays 0.
  if (prepare_records(records, b, r) && every_type_assignable(records, b)) {
    do {
      const double w_h = place(type_H);
      select_enum_init_first(e[type_C], b[type_C].n_obs, b[type_C].n_atoms);
      do {
        const double w_c = place(type_C);
        select_enum_init_first(e[type_N], b[type_N].n_obs, b[type_N].n_atoms);
        do {
          const double w_n = place(type_N);
          // Inside a do-while, continue jumps to the loop condition, so a skipped assignment still
          // advances the N enumeration.
          if (any_atom_without_spread(r, row_atom.data(), d)) continue;
          const double h = 0.5 * lu_matrix_log_determinant(cov.rows.data(), d);
          // The inverse comes from its own decomposition, separate from the log-determinant's.
          lu_decomposition_mat_inv(cov.rows.data(), d, inv.rows.data());
          const double q = mahalanobis(values.data(), means.data(), inv.rows.data(), d);
          sum += w_h * w_c * w_n * mvn_term(q, h, mvn_constant(d));
        } while (select_enum_next(e[type_N], b[type_N].n_obs) == 0);
      } while (select_enum_next(e[type_C], b[type_C].n_obs) == 0);
    } while (select_enum_next(e[type_H], b[type_H].n_obs) == 0);
  }
  // The records are released even when preparation failed.
  release_records(records);
  return sum;
}

// Copies the class fields and views from data and replaces only the spin systems and their count.
ClassifierData with_spin_systems(const ClassifierData& data, const std::vector<SpinSystem>& spins) {
  ClassifierData part;
  part.class_count = data.class_count;
  part.class_residue = data.class_residue;
  part.key_count = data.key_count;
  part.sdata = data.sdata;
  part.vdata = spins;
  part.spin_count = static_cast<int>(spins.size());
  return part;
}
