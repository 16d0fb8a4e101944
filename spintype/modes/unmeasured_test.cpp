#include "modes/unmeasured.h"

#include <gtest/gtest.h>

#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "modes/classify.h"
#include "testing/test_support.h"

namespace {

// A class with two H atoms, two C atoms and one N atom, a diagonal covariance, and a spin system
// with a single H shift that lies inside both H atoms' windows.
struct OneShift {
  ClassFixture f;
  SpinFixture s;
  OneShift() {
    make_class(f, 2, 2, 1, {4.0, 4.6, 52.0, 30.0, 120.0}, {0.5, 0.3, 2.0, 1.5, 4.0},
               {0.2, 0.1, 0.3, 0.4, 0.05});
    make_spin(s, {4.3});
  }
};

// H factor: atom 0 holds the shift and atom 1 is missing, or the other way round.
double h_factor() {
  return 0.8 * 0.1 * normal_density(4.3, 4.0, 0.5) + 0.2 * 0.9 * normal_density(4.3, 4.6, 0.3);
}

TEST(Unmeasured, OneShiftClosedFormInEveryEngineAndEverySum) {
  OneShift t;
  std::vector<double> miss;
  const ResidueStats seen = unmeasured_view(t.s.spin, t.f.stats, miss);
  const double expected = h_factor();  // the C and N factors (0.3 * 0.4 and 0.05) become 1
  const double values[] = {
      full_perm_indep_proba(t.s.spin, seen, SumMethod::enumeration),
      full_perm_indep_proba(t.s.spin, seen, SumMethod::dynamic_programming),
      full_perm_dep_proba(t.s.spin, seen),
      select_perm_indep_proba(t.s.spin, seen, SumMethod::enumeration),
      select_perm_indep_proba(t.s.spin, seen, SumMethod::dynamic_programming),
      select_perm_dep_proba(t.s.spin, seen),
  };
  for (double v : values) EXPECT_NEAR(v, expected, 1e-14 * expected);
  // The class itself is left as it was: without the option the types weigh their misses.
  const double missing = h_factor() * (0.3 * 0.4) * 0.05;
  EXPECT_NEAR(full_perm_indep_proba(t.s.spin, t.f.stats), missing, 1e-14 * missing);
  EXPECT_EQ(t.f.miss, (std::vector<double>{0.2, 0.1, 0.3, 0.4, 0.05}));
}

TEST(Unmeasured, OnlyTypesWithoutShiftsChange) {
  OneShift t;
  std::vector<double> miss;
  unmeasured_view(t.s.spin, t.f.stats, miss);
  EXPECT_EQ(miss, (std::vector<double>{0.2, 0.1, 1.0, 1.0, 1.0}));
  SpinFixture hn;
  make_spin(hn, {8.3}, {}, {121.0});
  unmeasured_view(hn.spin, t.f.stats, miss);
  EXPECT_EQ(miss, (std::vector<double>{0.2, 0.1, 1.0, 1.0, 0.05}));
}

TEST(Unmeasured, ModesUseItOnRequest) {
  OneShift t;
  SpinFixture empty;
  make_spin(empty, {});  // no shift at all: every type weighs 1
  std::vector<SpinSystem> vdata = {t.s.spin, empty.spin};
  ClassifierData data;
  data.class_count = 1;
  data.spin_count = 2;
  data.sdata = {t.f.stats};
  data.vdata = vdata;
  for (Mode mode : {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep}) {
    fill_probas(data, mode, nullptr, UnobservedType::unmeasured);
    EXPECT_NEAR(vdata[0].proba[0], h_factor(), 1e-14 * h_factor());
    EXPECT_EQ(vdata[1].proba[0], 1.0);
    fill_probas(data, mode);
    EXPECT_NEAR(vdata[1].proba[0], 0.2 * 0.1 * 0.3 * 0.4 * 0.05, 1e-17);
  }
}

}  // namespace
