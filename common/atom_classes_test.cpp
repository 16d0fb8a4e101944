/*
 * Tests read_cs_to_analyse by writing each atom list to a temporary file and reading it into a
 * fresh ClassifierData. Each test then checks the keys, the class numbering, the atom indices, the
 * process-wide registry or the error message. The registry is shared by the whole process, so a
 * test checks names right after its own load.
 */
#include "atom_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_error.h"
#include "test_files.h"

namespace {

// Keeps the temporary file's path beside the record because expected messages name that path, and
// ClassifierData cannot be copied, so load fills it in place.
struct Loaded {
  std::string path;
  ClassifierData data;
};

// The ClassFiles aggregate names the unit common_test, leaves stats_fname null and keeps
// needs_covariance at its default; l.path is set before the read, so it is known even when the
// read throws.
void load(Loaded& l, const std::string& name, const std::string& text) {
  l.path = write_temp_file(name, text);
  read_cs_to_analyse(ClassFiles{"common_test", l.path.c_str(), nullptr}, l.data);
}

TEST(AtomClasses, ClassesFollowResidueGroupsAndRepeatedKeysAreDropped) {
  Loaded l;
  // Starts capturing standard error before the load so the warning about dropped keys can be
  // compared whole.
  testing::internal::CaptureStderr();
  // The comment line, the blank line and the fourth token extra are skipped, and the repeated GLY
  // HA2 H is dropped, leaving four distinct keys in two residue groups.
  load(l, "classes.in",
       "# Amino Atom Atom\nALA HA H\nALA CB C extra\n\nGLY HA2 H\nGLY HA2 H\nGLY N N\n");
  // The warning compares 4 distinct keys against the 5 entries read.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: the number of different entries (4) is not the same as the number of "
            "input types (5) in file '" +
                l.path + "'\n");
  const ClassifierData& d = l.data;
  ASSERT_EQ(d.key_count, 4);
  EXPECT_EQ(d.class_count, 2);
  std::vector<std::string> keys(d.cs_keys.begin(), d.cs_keys.begin() + d.key_count);
  EXPECT_EQ(keys, (std::vector<std::string>{"ALA HA H", "ALA CB C", "GLY HA2 H", "GLY N N"}));
  EXPECT_EQ(std::vector<int>(d.res_num.begin(), d.res_num.begin() + 4),
            (std::vector<int>{0, 0, 1, 1}));
  // Atom indices restart at 0 in each class; in ALA, HA (type H) comes before CB (type C).
  EXPECT_EQ(std::vector<int>(d.cs_num.begin(), d.cs_num.begin() + 4),
            (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(d.sdata[0].atom_num, 2);
  EXPECT_EQ(d.sdata[1].atom_num, 2);
  EXPECT_EQ(d.sdata[1].H_num, 0);  // counts come with the statistics
  NameRegistry& reg = class_registry();
  EXPECT_EQ(*registry_find(reg, "ALA"), 0);
  EXPECT_EQ(*registry_find(reg, "GLY"), 1);
  EXPECT_EQ(*registry_find(reg, "VAL"), -2);  // a residue without class
  // An atom key maps to its atom index within its class: GLY N N is GLY's second atom, index 1.
  EXPECT_EQ(*registry_find(reg, "GLY N N"), 1);
}

TEST(AtomClasses, ClassesKeepTheirResidueAndNumberAtomsHFirstThenCThenN) {
  // GLY before ALA, and ALA's atoms C, H, N: class 0 is GLY, and ALA's H comes first.
  Loaded l;
  // GLY comes first, so it becomes class 0, and ALA's atoms are renumbered H first: HA 0, HB 1, CB
  // 2, N 3.
  load(l, "order.in", "GLY HA2 H\nGLY CA C\nALA CB C\nALA HA H\nALA N N\nALA HB H\n");
  const ClassifierData& d = l.data;
  // class_residue holds AA3 positions, so class_letter reads each class's letter through its
  // residue rather than its class number.
  EXPECT_EQ(d.class_residue, (std::vector<int>{7, 0}));
  EXPECT_EQ(class_letter(d, 0), 'G');
  EXPECT_EQ(class_letter(d, 1), 'A');
  EXPECT_EQ(class_of_residue(d, 0), 1);
  EXPECT_EQ(class_of_residue(d, 1), -1);  // ARG has no class
  EXPECT_EQ(d.cs_num, (std::vector<int>{0, 1, 2, 0, 3, 1}));
  EXPECT_EQ(*registry_find(class_registry(), "ALA HB H"), 1);
}

// The key keeps the whole type token Hx, not just the first letter that the type check looks at.
TEST(AtomClasses, TypeTokenStaysWholeInTheKey) {
  Loaded l;
  load(l, "hx.in", "ALA HA Hx\n");
  EXPECT_STREQ(l.data.cs_keys[0], "ALA HA Hx");
  EXPECT_NE(registry_find(class_registry(), "ALA HA Hx"), nullptr);
}

TEST(AtomClasses, LongestTokensFitTheKeySlot) {
  Loaded l;
  // Atom name and type at the 15-character token limit must come back whole in the key slot.
  const std::string t15(15, 'X'), h15(15, 'H');  // a type token begins with H, C or N
  load(l, "long.in", "ALA " + t15 + " " + h15 + "\n");
  EXPECT_EQ(std::string(l.data.cs_keys[0]), "ALA " + t15 + " " + h15);
}

// The path exists only after write_temp_file, hence the @ placeholder in each expected message.
TEST(AtomClasses, RejectedAtomLists) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // with @ for the file's path
  } cases[] = {
      {"split.in", "ALA HA H\nGLY HA2 H\nALA CB C\n",
       "Error: the atoms of residue 'ALA' are split into several groups in file '@' "
       "(line 3); list each residue's atoms together.\n"},
      {"lower.in", "ala HA H\n", "Error: unknown residue 'ala' in file '@'.\n"},
      {"empty.in", "# only\n\n# comments\n",
       "Error: there is no atom types to analyse in file '@'.\n"},
  };
  for (const auto& c : cases) {
    Loaded l;
    std::string message;
    try {
      // A list that is not refused leaves message empty, so the comparison below fails.
      load(l, c.name, c.text);
    } catch (const InputError& refused) {
      message = refused.message;
    }
    std::string expected = c.message;
    // Replaces the single @ with the path that load wrote.
    expected.replace(expected.find('@'), 1, l.path);
    EXPECT_EQ(message, expected) << c.name;
  }
}

}  // namespace
