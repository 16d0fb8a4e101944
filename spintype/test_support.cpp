/*
 * Builds test fixtures. make_class fills a ClassFixture's vectors, and make_spin fills a
 * SpinFixture's vectors; each then points its ResidueStats or SpinSystem at the data of those
 * vectors. The fixture must outlive every use of its stats or spin, and its vectors must not be
 * resized afterwards. write_temp_file writes text to a per-process temporary path. normal_density
 * is a separate density formula for tests to compare against.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <unistd.h>

std::string write_temp_file(const std::string& name, const std::string& text) {
  // CTest runs tests in parallel processes: the process id keeps their files apart.
  std::string path = testing::TempDir() + "spintype_" + std::to_string(getpid()) + "_" + name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void make_class(ClassFixture& f, int h, int c, int n, std::vector<double> mean,
                std::vector<double> std_dev, std::vector<double> miss,
                std::vector<std::vector<double>> cov) {
  const int a = h + c + n;
  f.mean = std::move(mean);
  f.std_dev = std::move(std_dev);
  f.miss = std::move(miss);
  f.cov_block.assign(static_cast<std::size_t>(a) * a, 0.0);
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j)
      f.cov_block[i * a + j] = cov.empty() ? (i == j ? f.std_dev[i] * f.std_dev[i] : 0.0) : cov[i][j];
  f.cov_rows.resize(static_cast<std::size_t>(a));
  // The block's size is fixed by this point, so these row pointers stay valid.
  for (int i = 0; i < a; ++i) f.cov_rows[i] = f.cov_block.data() + i * a;
  f.atom_type.assign(static_cast<std::size_t>(a), 'H');
  // Atoms are laid out as h H atoms, then c C atoms, then N atoms, which is the order type_blocks
  // uses for its offsets.
  for (int i = h; i < a; ++i) f.atom_type[i] = i < h + c ? 'C' : 'N';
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

void make_spin(SpinFixture& f, std::vector<double> h, std::vector<double> c,
               std::vector<double> n, int res_class, int classes) {
  f.H = std::move(h);
  f.C = std::move(c);
  f.N = std::move(n);
  // One probability slot per class, zeroed.
  f.proba.assign(static_cast<std::size_t>(classes), 0.0);
  f.spin = SpinSystem{};
  f.spin.res_class = res_class;
  f.spin.H_num = static_cast<int>(f.H.size());
  f.spin.C_num = static_cast<int>(f.C.size());
  f.spin.N_num = static_cast<int>(f.N.size());
  f.spin.tot_num = f.spin.H_num + f.spin.C_num + f.spin.N_num;
  f.spin.H_val = f.H.data();
  f.spin.C_val = f.C.data();
  f.spin.N_val = f.N.data();
  f.spin.proba = f.proba.data();
}

double normal_density(double x, double mean, double sd) {
  const double pi = std::acos(-1.0);
  // Uses acos(-1) and sqrt(2 pi sd^2), a different rounding path from gauss_proba, so tests
  // compare the two within a tolerance.
  return std::exp(-(x - mean) * (x - mean) / (2 * sd * sd)) / std::sqrt(2 * pi * sd * sd);
}
