#include "output/assigned_nef.h"

#include <gtest/gtest.h>

#include "input/nef_input.h"
#include "testing/test_protein.h"

namespace {

constexpr char nef_text[] =
    "data_nef_x\n"
    "save_nef_molecular_system\n"
    "   loop_\n"
    "      _nef_sequence.chain_code\n"
    "      _nef_sequence.sequence_code\n"
    "      _nef_sequence.residue_name\n"
    "      A 1 ALA\n"
    "      A 2 SER\n"
    "      A 3 ALA\n"
    "   stop_\n"
    "save_\n"
    "save_nef_chemical_shift_list_x\n"
    "   loop_\n"
    "      _nef_chemical_shift.chain_code\n"
    "      _nef_chemical_shift.sequence_code\n"
    "      _nef_chemical_shift.residue_name\n"
    "      _nef_chemical_shift.atom_name\n"
    "      _nef_chemical_shift.value\n"
    "      @- @1 . CA 58.5\n"
    "      @- @1-1 . CA 52.5\n"
    "      @- @2-1 . CA 58.5\n"
    "   stop_\n"
    "save_\n";

TEST(AssignedNef, PlacedOwnRowsMoveCopiesGoUnlessTheyAreAllThereIs) {
  // @1 (own and copy rows) on SER 2: its own row is rewritten, its copy left out. @2 has only
  // a copy: placed on ALA 3, its row stays as it was, or its shift would leave the file.
  const NefInput input = read_nef_input("x.nef", nef_text, test_statistics());
  ASSERT_FALSE(input.failed);
  ASSERT_EQ(input.spins.size(), 2u);
  const std::vector<SpinOutcome> outcomes = {{1, 1.0, {}}, {2, 1.0, {}}};
  const std::string written = assigned_nef_text(nef_text, input, outcomes, 0.0);
  EXPECT_NE(written.find("A  2  SER CA 58.5"), std::string::npos) << written;
  EXPECT_EQ(written.find("@1-1"), std::string::npos) << written;
  EXPECT_NE(written.find("@- @2-1 . CA 58.5"), std::string::npos) << written;
}

// Copies go under the residue before only where it holds no spin system; a placement below
// the bound is not written; peaks follow what is written.
TEST(AssignedNef, CopiesPeaksAndTheConfidenceBound) {
  const std::string text =
      std::string(nef_text).substr(0, std::string(nef_text).find("      @- @1 ")) +
      "      A 1 ALA CA 52.4\n"
      "      @- @1 . CA 58.5\n"
      "      @- @1-1 . CA 52.5\n"
      "      @- @2 . CA 52.0\n"
      "      @- @2-1 . CA 58.6\n"
      "   stop_\n"
      "save_\n"
      "save_nef_nmr_spectrum_x\n"
      "   loop_\n"
      "      _nef_peak.chain_code_1 _nef_peak.sequence_code_1\n"
      "      _nef_peak.residue_name_1 _nef_peak.atom_name_1\n"
      "      @- @1 . CA\n"
      "      @- @1-1 . CA\n"
      "      @- @2-1 . CA\n"
      "   stop_\n"
      "save_\n";
  const NefInput input = read_nef_input("x.nef", text, test_statistics());
  ASSERT_FALSE(input.failed);
  ASSERT_EQ(input.spins.size(), 3u);  // the fixed A 1, @1, @2
  // @1 on SER 2 (A 1 before it holds the user's own spin system), @2 on ALA 3 but tentative.
  const std::vector<SpinOutcome> outcomes = {{0, 1.0, {}}, {1, 0.9, {}}, {2, 0.6, {}}};
  const std::string written = assigned_nef_text(text, input, outcomes, 0.8);
  const std::string expected_rows =
      "      A 1 ALA CA 52.4\n"
      "      A  2  SER CA 58.5\n"
      "      @- @2 . CA 52.0\n"
      "      @- @2-1 . CA 58.6\n";
  EXPECT_NE(written.find(expected_rows), std::string::npos) << written;
  EXPECT_NE(written.find("      A  2  SER CA\n      A  1    ALA CA\n      @- @2-1 . CA\n"),
            std::string::npos)
      << written;
  // Written from 0.5, @2 moves too, and its copy goes under SER 2, which holds @1.
  const std::string all = assigned_nef_text(text, input, outcomes, 0.5);
  EXPECT_NE(all.find("      A  3  ALA CA 52.0\n   stop_"), std::string::npos) << all;
  EXPECT_NE(all.find("      A  2    SER CA\n   stop_"), std::string::npos) << all;
}

}  // namespace
