// Invariants of the library's built-in text, checked on the text itself (before any parse).
#include "coilkit_data.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Name -> value of an alternating "name value name value" text.
std::map<std::string, std::string> shift_pairs(const std::string& text) {
  std::vector<std::string> w = words(text);
  std::map<std::string, std::string> pairs;
  for (std::size_t k = 0; k + 1 < w.size(); k += 2) pairs[w[k]] = w[k + 1];
  return pairs;
}

TEST(CoilkitData, PropertyRowsHaveEightFieldsAndUniqueCodes) {
  EXPECT_EQ(property_lines[0][0], '#');
  std::set<std::string> codes, letters;
  for (int k = 1; k < property_line_count; ++k) {
    std::vector<std::string> w = words(property_lines[k]);
    SCOPED_TRACE(property_lines[k]);
    EXPECT_EQ(w.size(), 8u);
    codes.insert(w[0]);
    letters.insert(w[1]);
  }
  EXPECT_EQ(codes.size(), 26u);
  EXPECT_EQ(letters.size(), 26u);
}

TEST(CoilkitData, EveryAminoAcidHasOneAtomListAndShiftsForExactlyThoseAtoms) {
  std::string order;
  for (int k = 0; k < amino_acid_count; ++k) {
    const SlotText& list = atom_name_lists[k];
    order += list.code;
    EXPECT_EQ(random_coil_set1[k].code, list.code);
    EXPECT_EQ(random_coil_set2[k].code, list.code);
    // The shift strings name the atoms of the list, in the list's order, one value each.
    std::vector<std::string> names = words(list.text), pairs = words(random_coil_set1[k].text);
    ASSERT_EQ(pairs.size(), 2 * names.size()) << list.code;
    for (std::size_t a = 0; a < names.size(); ++a) EXPECT_EQ(pairs[2 * a], names[a]) << list.code;
  }
  EXPECT_EQ(order, "ACDEFGHIKLMNPQRSTVWY");
}

TEST(CoilkitData, SecondShiftSetDiffersOnlyInCalphaAndCbeta) {
  // Revised CA and CB values of the second set; glycine and histidine are unchanged.
  const std::map<char, std::pair<std::string, std::string>> revised = {
      {'A', {"52.3", "19.0"}}, {'C', {"56.9", "28.9"}}, {'D', {"54.0", "40.8"}},
      {'E', {"56.4", "29.7"}}, {'F', {"58.0", "39.0"}}, {'I', {"61.3", "38.0"}},
      {'K', {"56.5", "32.5"}}, {'L', {"55.1", "42.3"}}, {'M', {"55.3", "32.6"}},
      {'N', {"52.8", "37.9"}}, {'P', {"63.1", "31.7"}}, {'Q', {"56.1", "28.4"}},
      {'R', {"56.1", "30.3"}}, {'S', {"58.2", "63.2"}}, {'T', {"62.1", "69.2"}},
      {'V', {"62.3", "32.1"}}, {'W', {"57.7", "30.3"}}, {'Y', {"58.1", "38.8"}}};
  for (int k = 0; k < amino_acid_count; ++k) {
    char code = random_coil_set1[k].code;
    auto first = shift_pairs(random_coil_set1[k].text);
    auto second = shift_pairs(random_coil_set2[k].text);
    if (auto r = revised.find(code); r != revised.end()) {
      EXPECT_EQ(second["CA"], r->second.first) << code;
      EXPECT_EQ(second["CB"], r->second.second) << code;
      first["CA"] = second["CA"];
      first["CB"] = second["CB"];
    }
    EXPECT_EQ(first, second) << code;
    EXPECT_EQ(words(random_coil_set1[k].text).size(), words(random_coil_set2[k].text).size());
  }
  // Layout details that the diagnostic listing shows: proline's string opens with two blanks.
  EXPECT_EQ(std::string(random_coil_set1[12].text).substr(0, 4), "  HA");
  EXPECT_EQ(std::string(random_coil_set2[12].text).substr(0, 4), "  HA");
}

TEST(CoilkitData, CorrectionTablesRunInLockstep) {
  for (int k = 0; k < correction_line_count; ++k) {
    bool comment = k < 4;
    EXPECT_EQ(x_ala_lines[k][0] == '#', comment) << k;
    EXPECT_EQ(ala_x_lines[k][0] == '#', comment) << k;
    if (comment) continue;
    std::vector<std::string> x = words(x_ala_lines[k]), a = words(ala_x_lines[k]);
    EXPECT_EQ(x.size(), 20u) << x_ala_lines[k];
    EXPECT_EQ(a.size(), 10u) << ala_x_lines[k];
    EXPECT_EQ(x[0], a[0]) << k;  // same residue
    EXPECT_EQ(x[1], a[1]) << k;  // same form
  }
  EXPECT_EQ(std::string(x_ala_lines[1]),
            "# 1H,13C  ref. internal DSS ; 15N ref. external NH3 at  t=25C pH=5.0      ");
  EXPECT_EQ(std::string(ala_x_lines[1]) + " ", std::string(x_ala_lines[1]));
  // The averaged alanine side chain is the same in every Ala-x row.
  for (int k = 4; k < correction_line_count; ++k) {
    std::vector<std::string> a = words(ala_x_lines[k]);
    EXPECT_EQ(a[5] + " " + a[6] + " " + a[9], "1.39 1.39 19.1") << k;
  }
}

}  // namespace
