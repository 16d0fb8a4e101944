// Fixtures for spintype's unit tests: temporary input files, and classes and spin systems
// built from plain vectors (the records only point into them).
#pragma once

#include <string>
#include <vector>

#include "classifier_data.h"
#include "test_files.h"

// Whether a and b have the same bits: likelihoods computed in two ways must agree exactly.
bool same_bits(double a, double b);

// A row-pointer matrix of order n over a block of its own, as the kernels take it; at least
// one row, so that row 0 reaches the block even for order 0. Move-only: the rows point into
// the block, which a move hands over and a copy would not.
struct SquareFixture {
  int n = 0;                          // order
  std::vector<double> block;          // max(n, 1) x max(n, 1), row-major
  std::vector<double*> rows;          // max(n, 1) pointers into block
  explicit SquareFixture(int order);  // zero-filled
  explicit SquareFixture(const std::vector<std::vector<double>>& values);  // order values.size()
  SquareFixture(SquareFixture&&) = default;
  SquareFixture& operator=(SquareFixture&&) = default;
  SquareFixture(const SquareFixture&) = delete;
  SquareFixture& operator=(const SquareFixture&) = delete;
  double** data() { return rows.data(); }
};

// A class whose arrays live in this fixture; stats points into the vectors.
struct ClassFixture {
  std::vector<double> mean, std_dev, miss;  // by atom index: H atoms, then C, then N
  std::vector<double> cov_block;            // atom_num^2, row-major
  std::vector<double*> cov_rows;
  std::vector<char> atom_type;
  ResidueStats stats;
};

// A class with h, c, n atoms of each type and the given per-atom statistics. An empty cov
// gives the diagonal matrix of the squared deviations.
void make_class(ClassFixture& f, int h, int c, int n, std::vector<double> mean,
                std::vector<double> std_dev, std::vector<double> miss,
                std::vector<std::vector<double>> cov = {});

// A spin system whose shift arrays live in this fixture.
struct SpinFixture {
  std::vector<double> H, C, N;
  std::vector<double> proba;
  SpinSystem spin;
};

// A spin system of class res_class with the given shifts and room for classes results.
void make_spin(SpinFixture& f, std::vector<double> h, std::vector<double> c = {},
               std::vector<double> n = {}, int res_class = -1, int classes = 1);

// The normal density written out independently of the kernels, for expected values.
double normal_density(double x, double mean, double sd);

// The selected dependent likelihood written out plainly, as the reference of the mode's faster
// evaluation: for every plausible assignment (H outermost, N innermost), the sub-matrix of the
// assigned atoms, its log-determinant and its inverse each from a decomposition of its own, the
// form by GSL, and W(H) W(C) W(N) times the term added to the sum. Exits on a singular
// sub-matrix, as the engine does.
double plain_select_dep_proba(const SpinSystem& s, const ResidueStats& r);

// A record with data's classes (the same views) and spins as its spin systems, to run a mode
// or the report on some of them. The views point into data's arrays: data must outlive it.
ClassifierData with_spin_systems(const ClassifierData& data, const std::vector<SpinSystem>& spins);
