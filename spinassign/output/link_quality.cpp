/*
 * Compares one placed spin system's i-1 carbon copies with the own carbons of the spin system
 * before it, and grades the link by the largest difference. Each difference is scaled by sqrt(2) *
 * noise_c. link_grade_word turns the grade into the report's word.
 */
#include "output/link_quality.h"

#include <cmath>

namespace {

// Returns the first entry with that atom name, so any later duplicate is ignored.
const AtomShift* find_shift(const std::vector<AtomShift>& shifts, const char* atom) {
  for (const AtomShift& shift : shifts)
    if (shift.atom == atom) return &shift;
  return nullptr;
}

}  // namespace

LinkQuality link_quality(const SpinSystemShifts& spin, const SpinSystemShifts& before,
                         double noise_c) {
  LinkQuality quality;
  // With noise_c 0.2, one unit is 0.2828 ppm.
  const double unit = std::sqrt(2.0) * noise_c;
  for (const char* atom : {"CA", "CB", "C"}) {
    const AtomShift* copy = find_shift(spin.previous, atom);
    const AtomShift* own = find_shift(before.own, atom);
    // A carbon missing on either side is skipped rather than counted as broken.
    if (copy == nullptr || own == nullptr) continue;
    const double ppm = copy->value - own->value;
    quality.differences.push_back({atom, ppm, std::fabs(ppm) / unit});
    quality.worst = std::fmax(quality.worst, std::fabs(ppm) / unit);
  }
  // With no shared carbon, grade stays none and worst stays 0.
  if (quality.differences.empty()) return quality;
  // The limits are inclusive: exactly 2.0 units is still a match, and exactly 4.0 is weak.
  quality.grade = quality.worst <= link_match_limit   ? LinkGrade::match
                  : quality.worst <= link_break_limit ? LinkGrade::weak
                                                      : LinkGrade::broken;
  return quality;
}

const char* link_grade_word(LinkGrade grade) {
  switch (grade) {
    case LinkGrade::match:
      return "match";
    case LinkGrade::weak:
      return "weak";
    case LinkGrade::broken:
      return "broken";
    case LinkGrade::none:
      break;
  }
  // LinkGrade::none breaks out of the switch to reach this word.
  return "no link";
}
