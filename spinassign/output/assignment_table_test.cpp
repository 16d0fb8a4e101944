/*
 * Checks the table byte for byte, plus the status bound. The first test gives one spin system per
 * status, including a left-out alternative and an unassigned spin system whose alternatives still
 * print. The second test pins the rounding at the confident bound, and the third checks
 * chain-qualified alternatives once a second chain exists.
 */
#include "output/assignment_table.h"

#include <cstring>

#include <gtest/gtest.h>

#include "messages.h"

#include "testing/test_protein.h"

namespace {

TEST(AssignmentTable, EveryStatusAndTheAlternatives) {
  NefInput input;
  input.sequence = test_sequence({"ALA", "GLY", "SER", "ALA"});
  for (const char* name : {"@3", "@1", "@7", "4"}) {
    SpinSystemShifts spin;
    spin.name = name;
    input.spins.push_back(spin);
  }
  input.spins[3].fixed_residue = 3;
  std::vector<SpinOutcome> outcomes(4);
  outcomes[0] = {1, 0.98, {{2, 0.02}}};
  outcomes[1] = {2, 0.5, {{1, 0.25}, {-1, 0.25}}};
  outcomes[2] = {-1, 0.75, {{0, 0.25}}};
  // The fixed spin system prints 1.00 and "." for its alternatives, as its own fields dictate.
  outcomes[3] = {3, 1.0, {}};
  EXPECT_EQ(assignment_table(input, outcomes),
            "# spin_system\tchain\tsequence_code\tresidue_name\tconfidence\tstatus\talternatives\n"
            "@3\tA\t2\tGLY\t0.98\tconfident\t3:0.02\n"
            "@1\tA\t3\tSER\t0.50\ttentative\t2:0.25,.:0.25\n"
            "@7\t.\t.\t.\t0.75\tunassigned\t1:0.25\n"
            "4\tA\t4\tALA\t1.00\tfixed\t.\n");
}

TEST(AssignmentTable, StatusFollowsTheConfidenceAsPrinted) {
  SpinSystemShifts spin;
  EXPECT_STREQ(placement_status(spin, {0, 0.796, {}}), "confident");  // printed 0.80
  EXPECT_STREQ(placement_status(spin, {0, 0.794, {}}), "tentative");  // printed 0.79
}

TEST(AssignmentTable, ChainsNamedInAlternativesWhenThereAreSeveral) {
  NefInput input;
  input.sequence = test_sequence({"ALA", "GLY"}, "A");
  add_chain(input.sequence, test_sequence({"SER"}, "B"));
  input.spins.resize(1);
  input.spins[0].name = "@1";
  const std::vector<SpinOutcome> outcomes = {{1, 0.6, {{2, 0.4}}}};
  // substr skips the header, so only the data line is compared.
  EXPECT_EQ(assignment_table(input, outcomes).substr(std::strlen(table_header)),
            "@1\tA\t2\tGLY\t0.60\ttentative\tB:1:0.40\n");
}

}  // namespace
