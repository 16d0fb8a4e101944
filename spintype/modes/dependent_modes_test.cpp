// The dependent modes share covariance sub-matrices between spin systems of one class with
// equal counts. The selected mode evaluates the terms of many spin systems together, each
// distinct sub-matrix decomposed once and four side by side; every likelihood must keep the
// bits of the plain sum (each plausible assignment in enumeration order, its sub-matrix
// decomposed on its own by the basic kernels), whatever the memory allowed for holding terms.
// The full mode reads each choice's decomposition from the group's cache; every likelihood
// must keep the bits of the engine called alone, whatever the cache may hold.
#include "modes/full_dep_mode.h"
#include "modes/select_dep_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "modes/classify.h"
#include "modes/unmeasured.h"
#include "report/report.h"
#include "testing/test_support.h"

namespace {

// Classes with 4 H atoms crowded within a ppm (their candidate lists overlap), 3 C and 1 N
// atoms, correlated: the covariance is D R D for the deviations D and a random correlation
// matrix R. Now and then an atom never observed (mean and deviation 0, its covariance row 0)
// or one without a class variance (a zero covariance row), whose terms are 0.
void correlated_class(ClassFixture& f, std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0.0, 1.0), v(-1.0, 1.0);
  const int h = 4, c = 3, n = 1, a = h + c + n;
  std::vector<double> mean, sd, miss;
  for (int i = 0; i < a; ++i) {
    mean.push_back(i < h ? 3.5 + 0.25 * i + 0.1 * u(rng) : i < h + c ? 20.0 + 15.0 * i : 118.0);
    sd.push_back(i < h ? 0.2 + 0.3 * u(rng) : i < h + c ? 1.0 + 2.0 * u(rng) : 3.0 + u(rng));
    miss.push_back(0.05 + 0.5 * u(rng));
  }
  std::vector<std::vector<double>> g(a, std::vector<double>(a));
  for (auto& row : g)
    for (double& e : row) e = v(rng);
  std::vector<std::vector<double>> cov(a, std::vector<double>(a));
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j) {
      double s = i == j ? 1.0 : 0.0;
      for (int k = 0; k < a; ++k) s += g[i][k] * g[j][k];
      cov[i][j] = s;
    }
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j)
      if (i != j) cov[i][j] /= std::sqrt(cov[i][i] * cov[j][j]);
  for (int i = 0; i < a; ++i) cov[i][i] = 1.0;
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < a; ++j) cov[i][j] *= sd[i] * sd[j];
  const double odd = u(rng);
  if (odd < 0.15) {  // never observed
    const int atom = static_cast<int>(u(rng) * h);
    mean[atom] = sd[atom] = 0.0;
    miss[atom] = 1.0;
    for (int k = 0; k < a; ++k) cov[atom][k] = cov[k][atom] = 0.0;
  } else if (odd < 0.3) {  // no class variance
    const int atom = h + static_cast<int>(u(rng) * c);
    for (int k = 0; k < a; ++k) cov[atom][k] = cov[k][atom] = 0.0;
  }
  make_class(f, h, c, n, mean, sd, miss, cov);
}

// Spin systems of a few shapes (equal counts share sub-matrices), shifts near the atoms of one
// class, and one spin system without any shift.
std::vector<SpinFixture> spin_systems(const std::vector<ClassFixture>& classes, int count,
                                      std::mt19937& rng) {
  const int shapes[][type_count] = {{3, 2, 1}, {2, 3, 1}, {4, 1, 0}, {1, 0, 1}, {3, 2, 1}};
  std::normal_distribution<double> noise(0.0, 1.0);
  std::vector<SpinFixture> spins(count);
  for (int k = 0; k < count; ++k) {
    const ClassFixture& f = classes[rng() % classes.size()];
    const int* shape = shapes[rng() % 5];
    std::vector<double> shifts[type_count];
    const int offset[type_count] = {0, 4, 7};
    for (int t = 0; t < type_count; ++t)
      for (int i = 0; i < shape[t]; ++i) {
        const int atom = offset[t] + i;
        const double spread = f.std_dev[atom] > 0 ? f.std_dev[atom] : 0.3;
        const double centre = f.mean[atom] > 0 ? f.mean[atom] : 4.0;
        shifts[t].push_back(centre + spread * noise(rng));
      }
    if (k == count / 2) shifts[0].clear(), shifts[1].clear(), shifts[2].clear();
    make_spin(spins[k], shifts[type_H], shifts[type_C], shifts[type_N], -1,
              static_cast<int>(classes.size()));
  }
  return spins;
}

struct Workload {
  std::vector<ClassFixture> classes;
  std::vector<ResidueStats> sdata;
  std::vector<SpinFixture> spins;
  std::vector<SpinSystem> vdata;
  ClassifierData data;
  explicit Workload(unsigned seed) {
    std::mt19937 rng(seed);
    classes.resize(6);
    for (auto& f : classes) correlated_class(f, rng), sdata.push_back(f.stats);
    spins = spin_systems(classes, 60, rng);
    for (auto& s : spins) vdata.push_back(s.spin);
    data.class_count = static_cast<int>(sdata.size());
    data.spin_count = static_cast<int>(vdata.size());
    data.sdata = sdata;
    data.vdata = vdata;
  }
};

// The plain likelihoods of every pair, with the skip rule and the class as the spin system
// sees it.
std::vector<double> plain_likelihoods(const Workload& w, UnobservedType unobserved) {
  std::vector<double> expected;
  std::vector<double> miss;
  for (const SpinSystem& s : w.vdata)
    for (const ResidueStats& r : w.sdata) {
      if (engine_skipped(s, r)) {
        expected.push_back(0.0);
        continue;
      }
      const ResidueStats view =
          unobserved == UnobservedType::unmeasured ? unmeasured_view(s, r, miss) : r;
      expected.push_back(plain_select_dep_proba(s, view));
    }
  return expected;
}

TEST(SelectDepMode, EveryLikelihoodHasTheBitsOfThePlainSum) {
  // Chunk memory: the default, a few kilobytes (chunks evaluated in the middle of a group of
  // equal counts), and none (every spin system evaluated on its own, batch by batch).
  for (UnobservedType unobserved : {UnobservedType::missing, UnobservedType::unmeasured}) {
    Workload w(unobserved == UnobservedType::missing ? 5 : 6);
    const std::vector<double> expected = plain_likelihoods(w, unobserved);
    int positive = 0;
    for (double e : expected) positive += e > 0;
    EXPECT_GT(positive, 60);
    for (std::size_t bytes : {term_chunk_bytes, std::size_t{6000}, std::size_t{0}}) {
      fill_select_dep_probas(w.data, nullptr, unobserved, bytes);
      std::size_t k = 0;
      for (const SpinSystem& s : w.vdata)
        for (int c = 0; c < w.data.class_count; ++c, ++k)
          ASSERT_TRUE(same_bits(s.proba[c], expected[k]))
              << "chunk of " << bytes << " bytes, spin system " << k / w.data.class_count
              << ", class " << c << ": " << s.proba[c] << " instead of " << expected[k];
    }
  }
}

TEST(SelectDepMode, ASingleEngineCallHasTheBitsOfThePlainSum) {
  Workload w(8);
  std::vector<double> expected = plain_likelihoods(w, UnobservedType::missing);
  std::size_t k = 0;
  for (const SpinSystem& s : w.vdata)
    for (const ResidueStats& r : w.sdata) {
      const double got = engine_skipped(s, r) ? 0.0 : select_perm_dep_proba(s, r);
      ASSERT_TRUE(same_bits(got, expected[k])) << "pair " << k;
      ++k;
    }
}

TEST(FullDepMode, EveryLikelihoodHasTheBitsOfTheEngineCalledAlone) {
  // Cache memory: the default, room for a few choices (the later ones decomposed by every spin
  // system of the group), and none.
  for (UnobservedType unobserved : {UnobservedType::missing, UnobservedType::unmeasured}) {
    Workload w(unobserved == UnobservedType::missing ? 11 : 12);
    std::vector<double> expected;
    std::vector<double> miss;
    for (const SpinSystem& s : w.vdata)
      for (const ResidueStats& r : w.sdata)
        expected.push_back(engine_skipped(s, r) ? 0.0
                           : unobserved == UnobservedType::unmeasured
                               ? full_perm_dep_proba(s, unmeasured_view(s, r, miss))
                               : full_perm_dep_proba(s, r));
    int positive = 0;
    for (double e : expected) positive += e > 0;
    EXPECT_GT(positive, 60);
    for (std::size_t bytes : {decomposition_cache_bytes, std::size_t{3000}, std::size_t{0}}) {
      fill_full_dep_probas(w.data, nullptr, unobserved, bytes);
      std::size_t k = 0;
      for (const SpinSystem& s : w.vdata)
        for (int c = 0; c < w.data.class_count; ++c, ++k)
          ASSERT_TRUE(same_bits(s.proba[c], expected[k]))
              << "cache of " << bytes << " bytes, spin system " << k / w.data.class_count
              << ", class " << c << ": " << s.proba[c] << " instead of " << expected[k];
    }
  }
}

TEST(SelectDepModeDeathTest, ASingularSubMatrixStillStopsTheRun) {
  // Two H atoms with identical statistics and covariance rows: any sub-matrix holding both is
  // exactly singular.
  ClassFixture f;
  make_class(f, 2, 0, 0, {3.0, 3.0}, {0.5, 0.5}, {0.1, 0.1}, {{0.25, 0.25}, {0.25, 0.25}});
  SpinFixture s;
  make_spin(s, {3.1, 2.9});
  ClassifierData data;
  data.class_count = 1;
  data.spin_count = 1;
  data.sdata = {f.stats};
  data.vdata = {s.spin};
  EXPECT_EXIT(fill_select_dep_probas(data, nullptr, UnobservedType::missing),
              testing::ExitedWithCode(1), "^Error in lu_matrix_decomposition: singular matrix.\n$");
}

}  // namespace
