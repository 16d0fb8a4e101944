// How well a placed spin system links to the one on the residue before, as the report shows it:
// its copies of the preceding residue's carbons (CA-1, CB-1, C-1, from CBCA(CO)NH or HN(CA)CO)
// against the own CA, CB and C of the spin system placed there. Two experiments' copies of one
// shift differ by the noise of each, so a difference is measured in units of
// sqrt(2) * noise_c; a spectroscopist reads the same numbers off the strips.
#pragma once

#include <string>
#include <vector>

#include "model/spin_system.h"

// Worst difference, in units of sqrt(2) * noise_c, up to which a link is called a match, and
// beyond which it is called broken (in between: weak). Two noisy copies of one shift fall
// within 2 units 95% of the time, within 4 units all but about once in 16,000.
inline constexpr double link_match_limit = 2.0;
inline constexpr double link_break_limit = 4.0;

enum class LinkGrade {
  none,    // nothing to compare: no spin system before, a chain start, or no shared carbon
  match,   // every shared carbon within link_match_limit
  weak,    // the worst within link_break_limit
  broken,  // the worst beyond link_break_limit
};

struct CarbonDifference {
  std::string atom;    // CA, CB or C
  double ppm = 0.0;    // copy minus the own shift of the spin system before, ppm
  double units = 0.0;  // |ppm| / (sqrt(2) * noise_c)
};

struct LinkQuality {
  LinkGrade grade = LinkGrade::none;
  std::vector<CarbonDifference> differences;  // in the order CA, CB, C, those both carry
  double worst = 0.0;                         // largest units among differences, 0 when none
};

// The link of spin (its copies) to before (its own shifts), with noise_c the 13C noise, ppm.
LinkQuality link_quality(const SpinSystemShifts& spin, const SpinSystemShifts& before,
                         double noise_c);

// The grade's word in the report: "no link", "match", "weak", "broken".
const char* link_grade_word(LinkGrade grade);
