// Real data: statistics by shifttally from the shared NMR-STAR 2.1 entries, the blind spin
// systems of four NMR-STAR 3.x entries listed by spinlister, every H, C and N atom. On the spin
// systems whose enumerations fit the test's allowance (the smaller ones, up to well above the
// term budget), the dynamic programming must give the enumeration's likelihoods to 1e-12 and
// the same report lines, and so must the split the budget makes; and the dependent modes,
// which share covariance sub-matrices between spin systems, must give the bits of evaluating
// one pair at a time. Skipped without the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/full_perm.h"
#include "engines/select_perm.h"
#include "input/class_input.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "modes/full_dep_mode.h"
#include "modes/select_dep_mode.h"
#include "report/report.h"
#include "testing/test_support.h"

namespace {

namespace fs = std::filesystem;

// Enumerated terms the test may spend on each of the two modes (about a fifth of a second in
// a Release build), and per spin system over all classes.
constexpr double allowed_terms = 1e7;
constexpr double allowed_terms_per_spin = 2e6;

// Blind entries: 3.x files whose entry has no 2.1 file among the statistics' sources.
const char* const entries[] = {"bmr15317_3.str", "bmr16486_3.str", "bmr17175_3.str",
                               "bmr6546_3.str"};

struct RealData {
  std::string dir, atoms, stats;
  ClassifierParams params;
  ClassifierData data;
};

// Builds the statistics and the stream with the suite's own programs and reads them, for the
// atom list atoms of examples/.
bool load(RealData& w, const char* atoms = "atoms_bmrb_all.in") {
  const std::string bmrb = SHARED_BMRB_DIR, bin = SPINTYPE_TOOLS_DIR;
  w.dir = testing::TempDir() + "spintype_real_" + std::to_string(getpid());
  fs::create_directories(w.dir);
  w.atoms = std::string(TEST_SOURCE_DIR) + "/../examples/" + atoms;
  w.stats = w.dir + "/stats.txt";
  std::string command = "cd '" + w.dir + "' && ls '" + bmrb + "/nmrstar2' | '" + bin +
                        "/shifttally' -verb 0 -bd '" + bmrb + "/nmrstar2' -i '" + w.atoms +
                        "' -o stats.txt && : >stream.xml";
  for (const char* entry : entries)
    command += " && '" + bin + "/spinlister' -af '" + w.atoms + "' -unknown '" + bmrb +
               "/nmrstar3/" + entry + "' >>stream.xml 2>/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  w.params.input_atoms_fname = w.atoms.data();
  w.params.shifttally_fname = w.stats.data();
  read_class_input(w.params, w.data);
  read_input_values(w.data, read_file(w.dir + "/stream.xml"));
  return true;
}

// Enumerated terms of s over all classes, by the full (selected = false) or selected sum.
double spin_terms(const ClassifierData& data, const SpinSystem& s, bool selected) {
  double terms = 0.0;
  for (int c = 0; c < data.class_count; ++c) {
    const ResidueStats& r = data.sdata[c];
    if (!engine_skipped(s, r)) terms += selected ? select_perm_terms(s, r) : full_perm_terms(s, r);
  }
  return terms;
}

// Spin systems taken for a comparison, and the terms of their enumerations.
struct Chosen {
  std::vector<SpinSystem> kept;  // in stream order
  double spent = 0.0;            // their terms in all
  double largest = 0.0;          // the terms of the largest one
};

// The spin systems with the fewest terms over all classes, by the full (selected = false) or
// selected sum, up to allowance terms in all and per_spin each.
Chosen fewest_terms(const ClassifierData& data, bool selected, double allowance, double per_spin) {
  std::vector<std::pair<double, int>> by_terms;
  for (int s = 0; s < data.spin_count; ++s)
    by_terms.emplace_back(spin_terms(data, data.vdata[s], selected), s);
  std::sort(by_terms.begin(), by_terms.end());
  std::vector<int> taken;
  Chosen chosen;
  for (const auto& [terms, s] : by_terms) {
    if (terms > per_spin || chosen.spent + terms > allowance) break;
    chosen.spent += terms;
    chosen.largest = terms;
    taken.push_back(s);
  }
  std::sort(taken.begin(), taken.end());
  for (int s : taken) chosen.kept.push_back(data.vdata[s]);
  return chosen;
}

// Fills the likelihoods of the spin systems kept by method and returns their report.
std::string report(const ClassifierData& data, std::vector<SpinSystem>& kept, bool selected,
                   SumMethod method) {
  for (SpinSystem& s : kept)
    for (int c = 0; c < data.class_count; ++c) {
      const ResidueStats& r = data.sdata[c];
      s.proba[c] = engine_skipped(s, r) ? 0.0
                   : selected           ? select_perm_indep_proba(s, r, method)
                                        : full_perm_indep_proba(s, r, method);
    }
  const ClassifierData part = with_spin_systems(data, kept);
  testing::internal::CaptureStdout();
  print_probas(part);
  return testing::internal::GetCapturedStdout();
}

TEST(RealData, ProgrammingGivesTheEnumerationsLikelihoodsAndReports) {
  if (!fs::is_directory(std::string(SHARED_BMRB_DIR) + "/nmrstar2"))
    GTEST_SKIP() << "shared BMRB entries absent (" << SHARED_BMRB_DIR << ")";
  RealData w;
  ASSERT_TRUE(load(w));
  const ClassifierData& data = w.data;
  ASSERT_GT(data.spin_count, 350);
  for (bool selected : {false, true}) {
    const char* mode = selected ? "-cspi" : "-cfpi";
    auto [kept, spent, largest] =
        fewest_terms(data, selected, allowed_terms, allowed_terms_per_spin);
    EXPECT_GT(largest, enumeration_term_budget) << mode;  // the comparison crosses the budget
    const std::string enumerated = report(data, kept, selected, SumMethod::enumeration);
    std::vector<std::vector<double>> likelihoods;
    for (const SpinSystem& s : kept) likelihoods.emplace_back(s.proba, s.proba + data.class_count);
    EXPECT_EQ(report(data, kept, selected, SumMethod::dynamic_programming), enumerated) << mode;
    double worst = 0.0;  // largest relative difference
    for (std::size_t k = 0; k < kept.size(); ++k)
      for (int c = 0; c < data.class_count; ++c) {
        const double enumerated_value = likelihoods[k][c];
        EXPECT_NEAR(kept[k].proba[c], enumerated_value, 1e-12 * enumerated_value)
            << mode << " spin system " << k << " class " << c;
        if (enumerated_value > 0) {
          const double difference = std::fabs(kept[k].proba[c] - enumerated_value);
          worst = std::max(worst, difference / enumerated_value);
        }
      }
    // Summed as the budget decides, the pairs below it enumerated and those above it by
    // programming, the report is the enumeration's too; the pairs compared lie on both sides.
    EXPECT_EQ(report(data, kept, selected, SumMethod::by_budget), enumerated) << mode;
    int below = 0, above = 0;
    for (const SpinSystem& s : kept)
      for (int c = 0; c < data.class_count; ++c) {
        const ResidueStats& r = data.sdata[c];
        if (engine_skipped(s, r)) continue;
        const double terms = selected ? select_perm_terms(s, r) : full_perm_terms(s, r);
        (terms <= enumeration_term_budget ? below : above) += 1;
      }
    EXPECT_GT(below, 100) << mode;
    EXPECT_GT(above, 20) << mode;
    std::printf(
        "%s: %zu of %d spin systems compared (%d pairs up to the budget, %d above), up to"
        " %.3g terms each, relative difference at most %.2g\n",
        mode, kept.size(), data.spin_count, below, above, largest, worst);
  }
  fs::remove_all(w.dir);
}

TEST(RealData, DependentModesKeepTheBitsOfOnePairAtATime) {
  // The regularly observed atoms (with every atom, rarely observed pairs make some sub-matrices
  // exactly singular and the run stops). The spin systems with the fewest terms, up to the
  // allowance: their likelihoods by the modes, which share sub-matrices between spin systems,
  // against the plain sum (-cspd) and the engine called alone (-cfpd).
  if (!fs::is_directory(std::string(SHARED_BMRB_DIR) + "/nmrstar2"))
    GTEST_SKIP() << "shared BMRB entries absent (" << SHARED_BMRB_DIR << ")";
  RealData w;
  ASSERT_TRUE(load(w, "atoms_all.in"));
  const ClassifierData& data = w.data;
  for (bool selected : {true, false}) {
    const char* mode = selected ? "-cspd" : "-cfpd";
    // A term of the plain selected sum costs a few us, one of the full engine about 0.1 us.
    auto [kept, spent, largest] =
        selected ? fewest_terms(data, true, 1e5, 1e4) : fewest_terms(data, false, 4e6, 1e6);
    ASSERT_GT(kept.size(), selected ? 100u : 30u) << mode;
    ClassifierData part = with_spin_systems(data, kept);
    if (selected) {
      fill_select_dep_probas(part, nullptr, UnobservedType::missing);
    } else {
      fill_full_dep_probas(part, nullptr, UnobservedType::missing);
    }
    int positive = 0;
    for (std::size_t k = 0; k < kept.size(); ++k)
      for (int c = 0; c < data.class_count; ++c) {
        const ResidueStats& r = data.sdata[c];
        const double alone = engine_skipped(kept[k], r) ? 0.0
                             : selected                 ? plain_select_dep_proba(kept[k], r)
                                                        : full_perm_dep_proba(kept[k], r);
        positive += alone > 0;
        ASSERT_EQ(std::memcmp(&kept[k].proba[c], &alone, sizeof alone), 0)
            << mode << ", spin system " << k << " class " << c << ": " << kept[k].proba[c]
            << " instead of " << alone;
      }
    EXPECT_GT(positive, selected ? 100 : 30) << mode;
    std::printf("%s: %zu of %d spin systems compared, %.3g terms\n", mode, kept.size(),
                data.spin_count, spent);
  }
  fs::remove_all(w.dir);
}

}  // namespace
