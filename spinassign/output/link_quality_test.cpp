/*
 * Checks link_quality on hand-made spin systems. The grade follows the worst shared carbon across
 * both limits, and protons or absent copies give no link. Differences come in CA, CB, C order,
 * signed copy minus own, with their size in units.
 */
#include "output/link_quality.h"

#include <gtest/gtest.h>

namespace {

// Builds a spin system with only its own and previous shifts set.
SpinSystemShifts spin(std::vector<AtomShift> own, std::vector<AtomShift> previous) {
  SpinSystemShifts s;
  s.own = std::move(own);
  s.previous = std::move(previous);
  return s;
}

TEST(LinkQuality, GradesByTheWorstSharedCarbon) {
  // noise_c 0.2: one unit is sqrt(2) * 0.2 = 0.2828 ppm; match up to 0.566, weak up to 1.131.
  const SpinSystemShifts before = spin({{"H", 8.1}, {"CA", 55.0}, {"CB", 30.0}, {"C", 176.0}}, {});
  const struct {
    std::vector<AtomShift> copies;
    LinkGrade grade;
    std::size_t shared;
  } cases[] = {
      {{{"CA", 55.1}, {"CB", 29.8}}, LinkGrade::match, 2},
      {{{"CA", 55.5}, {"CB", 30.0}}, LinkGrade::match, 2},   // 1.77 units
      {{{"CA", 55.0}, {"CB", 30.7}}, LinkGrade::weak, 2},    // 2.47 units
      {{{"CA", 55.0}, {"C", 177.2}}, LinkGrade::broken, 2},  // 4.24 units
      {{{"HA", 4.2}}, LinkGrade::none, 0},                   // protons are not compared
      {{}, LinkGrade::none, 0},
  };
  for (const auto& c : cases) {
    // The tested spin has no own shifts and before has no copies, so only spin.previous against
    // before.own can count.
    const LinkQuality q = link_quality(spin({}, c.copies), before, 0.2);
    EXPECT_EQ(q.grade, c.grade) << q.worst;
    EXPECT_EQ(q.differences.size(), c.shared);
  }
}

TEST(LinkQuality, DifferencesInCarbonOrderWithSignAndUnits) {
  // Both sides list CB first, yet the differences come out CA first: the order comes from the
  // fixed carbon list, not from the input.
  const SpinSystemShifts before = spin({{"CB", 30.0}, {"CA", 55.0}}, {});
  const LinkQuality q = link_quality(spin({}, {{"CB", 29.6}, {"CA", 55.2}}), before, 0.1);
  ASSERT_EQ(q.differences.size(), 2u);
  EXPECT_EQ(q.differences[0].atom, "CA");
  EXPECT_NEAR(q.differences[0].ppm, 0.2, 1e-12);
  // 29.6 - 30.0 = -0.4. The sign stays in ppm, while units and worst use the absolute value.
  EXPECT_NEAR(q.differences[1].ppm, -0.4, 1e-12);
  EXPECT_NEAR(q.differences[1].units, 2.8284271, 1e-6);  // 0.4 / (sqrt(2) * 0.1)
  EXPECT_NEAR(q.worst, 2.8284271, 1e-6);
  // 2.83 units lies between 2 and 4, so the grade is weak.
  EXPECT_STREQ(link_grade_word(q.grade), "weak");
  EXPECT_STREQ(link_grade_word(LinkGrade::none), "no link");
}

}  // namespace
