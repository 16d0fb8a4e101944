#include "input/nef_input.h"

#include <gtest/gtest.h>

#include "testing/test_protein.h"

namespace {

// Residue 1 assigned by the user; @1 untyped with a copy; @2 typed SER with HBx (not in the
// test atom list); a duplicated CA; a value that is no number; a lysine the atom list lacks.
constexpr char sample[] = R"(data_nef_test
save_nef_molecular_system
   _nef_molecular_system.sf_category nef_molecular_system
   loop_
      _nef_sequence.chain_code
      _nef_sequence.sequence_code
      _nef_sequence.residue_name
      _nef_sequence.linking
      A 1 ALA start
      A 2 GLY middle
      A 3 PRO break
      A 4 SER middle
      A 5 HOH single
   stop_
save_
save_nef_chemical_shift_list_1
   _nef_chemical_shift_list.sf_category nef_chemical_shift_list
   loop_
      _nef_chemical_shift.chain_code
      _nef_chemical_shift.sequence_code
      _nef_chemical_shift.residue_name
      _nef_chemical_shift.atom_name
      _nef_chemical_shift.value
      A   1    ALA  CA   52.1
      @-  @1   .    CA   45.2
      @-  @1-1 .    CA   52.0
      @-  @1   .    H    8.31
      @-  @2   SER  HBx  3.90
      @-  @2   SER  CA   58.4
      @-  @2   SER  CA   58.9
      @-  @2-1 .    CB   31.8
      @-  @3   .    N    nan
      @-  @4   XYZ  N    118.0
   stop_
save_
)";

TEST(NefInput, SpinSystemsSequenceAndRows) {
  const NefInput input = read_nef_input("t.nef", sample, test_statistics());
  ASSERT_FALSE(input.failed);
  ASSERT_EQ(input.sequence.residues.size(), 5u);
  const std::vector<bool> starts = {true, false, false, true, true};  // after 'break', 'single'
  for (std::size_t r = 0; r < starts.size(); ++r)
    EXPECT_EQ(input.sequence.residues[r].chain_start, starts[r]) << r;
  EXPECT_EQ(input.sequence.residues[4].type, -1);
  ASSERT_EQ(input.spins.size(), 5u);
  const SpinSystemShifts& fixed = input.spins[0];
  EXPECT_EQ(fixed.name, "1");
  EXPECT_EQ(fixed.fixed_residue, 0);
  const SpinSystemShifts& first = input.spins[1];
  EXPECT_EQ(first.name, "@1");
  ASSERT_EQ(first.own.size(), 2u);
  EXPECT_EQ(first.own[0].atom, "CA");
  EXPECT_EQ(first.own[1].atom, "H");
  ASSERT_EQ(first.previous.size(), 1u);
  EXPECT_EQ(first.previous[0].value, 52.0);
  const SpinSystemShifts& second = input.spins[2];
  EXPECT_EQ(second.known_type, aa3_index("SER"));
  ASSERT_EQ(second.own.size(), 1u);  // HBx maps to HB2, not in the atom list; the 2nd CA dropped
  EXPECT_EQ(second.own[0].value, 58.4);
  EXPECT_FALSE(has_scored_shift(input.spins[3]));
  EXPECT_EQ(input.spins[4].known_type, -1);
  EXPECT_EQ(input.spin_of_row, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 4}));
  EXPECT_EQ(input.copy_row, (std::vector<char>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(input.chains[1], "@-");
  const std::vector<std::string> messages = {
      "Warning: residue A 5 HOH of 't.nef' (line 13) is not one of the 20 standard amino acids: "
      "it holds no spin system\n",
      "Warning: atom CA of @2 is given twice in 't.nef' (lines 29 and 30): the first value is "
      "kept\n",
      "Warning: the shift of @- @3 N in 't.nef' line 32 is not a finite number (left out)\n",
      "Warning: spin system @4 of 't.nef' (line 33) has the unknown residue name 'XYZ': its type "
      "is left open\n",
      "Warning: atom name HBx in 't.nef' names no atom of the atom list: 1 row(s) left out of the "
      "scores, the first on line 28\n"};
  EXPECT_EQ(input.messages, messages);
}

// Row A 9 names a residue that chain A of the molecular system lacks: left out with a warning.
// B 9 (chain B is not in the molecular system) is an unassigned spin system. B 1 shares its
// code with the fixed residue A 1: both are named by chain and code.
TEST(NefInput, SharedCodeAcrossChainsIsQualified) {
  const std::string text = std::string(sample).substr(0, std::string(sample).find("      A   1")) +
                           "      A   9  .  N  118.0\n"
                           "      B   9  .  N  121.0\n"
                           "      A   1  ALA  CA  52.1\n"
                           "      B   1  .  N  119.0\n"
                           "      @-  @1  .  N  117.0\n"
                           "   stop_\nsave_\n";
  const NefInput input = read_nef_input("t.nef", text, test_statistics());
  ASSERT_FALSE(input.failed);
  std::vector<std::string> names;
  for (const SpinSystemShifts& spin : input.spins) names.push_back(spin.name);
  EXPECT_EQ(names, (std::vector<std::string>{"9", "A:1", "B:1", "@1"}));
  EXPECT_EQ(input.spin_of_row[0], -1);
  EXPECT_EQ(input.messages.back(),
            "Warning: residue A 9 of the shift list is not in the molecular system: its 1 row(s) "
            "are left out in 't.nef' line 24\n");
}

// Atom names are read under a spin system's type: GLY has no CB, so a CB named in a glycine
// is left out with a warning, while a spin system without type keeps it (costing the foreign
// price wherever it is placed on a glycine).
TEST(NefInput, AtomTheTypeLacksIsLeftOutOnlyWhenTyped) {
  const std::string text =
      std::string(sample).substr(0, std::string(sample).find("save_nef_chemical")) +
      "save_nef_chemical_shift_list_1\n loop_\n _nef_chemical_shift.chain_code\n"
      " _nef_chemical_shift.sequence_code\n _nef_chemical_shift.residue_name\n"
      " _nef_chemical_shift.atom_name\n _nef_chemical_shift.value\n"
      " @- @1 GLY CA 45.3\n @- @1 GLY CB 30.0\n @- @2 . CA 45.3\n @- @2 . CB 30.0\n"
      " stop_\nsave_\n";
  const NefInput input = read_nef_input("t.nef", text, test_statistics());
  ASSERT_FALSE(input.failed);
  ASSERT_EQ(input.spins.size(), 2u);
  EXPECT_EQ(input.spins[0].own.size(), 1u);
  ASSERT_EQ(input.spins[1].own.size(), 2u);
  EXPECT_EQ(input.spins[1].own[1].atom, "CB");
  EXPECT_EQ(input.messages.back(),
            "Warning: atom name CB in 't.nef' names no atom of the atom list: 1 row(s) left out "
            "of the scores, the first on line 24\n");
}

TEST(NefInput, Refusals) {
  const std::string list_only =
      std::string(sample).substr(std::string(sample).find("save_nef_chemical"));
  const std::string system_only =
      std::string(sample).substr(0, std::string(sample).find("save_nef_chemical"));
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"data_x\n", "Error: 't.nef' is not a NEF file (no data_nef_ block or _nef_ tag).\n"},
      {"data_nef_x\n" + list_only,
       "Error: 't.nef' has no molecular system (a nef_molecular_system save frame).\n"},
      {system_only,
       "Error: 't.nef' has no chemical shift list (a nef_chemical_shift_list save frame).\n"},
      {system_only + "save_nef_chemical_shift_list_1\n loop_\n _nef_chemical_shift.chain_code\n"
                     " _nef_chemical_shift.sequence_code\n _nef_chemical_shift.atom_name\n"
                     " _nef_chemical_shift.value\n @- @1 QQ 1.0\n stop_\nsave_\n",
       "Error: the shift list of 't.nef' (line 16) gives no spin system to place.\n"},
      // water and a proline: no residue a spin system could be placed on
      {"data_nef_x\nsave_nef_molecular_system\n loop_\n _nef_sequence.chain_code\n"
       " _nef_sequence.sequence_code\n _nef_sequence.residue_name\n A 1 HOH\n A 2 PRO\n"
       " stop_\nsave_\n" +
           list_only,
       "Error: the molecular system of 't.nef' (line 2) has no residue that can hold a spin "
       "system (a standard amino acid other than proline).\n"},
  };
  for (const auto& c : cases) {
    const NefInput input = read_nef_input("t.nef", c.text, test_statistics());
    EXPECT_TRUE(input.failed) << c.message;
    ASSERT_FALSE(input.messages.empty()) << c.message;
    EXPECT_EQ(input.messages.back(), c.message);
  }
}

}  // namespace
