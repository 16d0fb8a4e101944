/*
 * Tests read_input_values on in-memory streams. Each test builds a fresh Loaded, whose constructor
 * runs read_cs_to_analyse first, as the reader requires. It then checks the records kept in
 * data.vdata and spin_count, each record's class and shift lists, the warning for a classless
 * residue, and the exact InputError text for broken records.
 */
#include "input/spin_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atom_classes.h"
#include "input_error.h"
#include "testing/test_support.h"

namespace {

// Classes ALA (0) and GLY (1); VAL is a residue code without class.
struct Loaded {
  std::string path;
  ClassifierData data;
  // The class file goes through a temporary file because read_cs_to_analyse takes a path. Its
  // residue codes ALA and GLY become classes 0 and 1 in order of first appearance.
  Loaded() {
    path = write_temp_file("spin_atoms.in", "ALA HA H\nALA CA C\nGLY HA2 H\n");
    read_cs_to_analyse(ClassFiles{DIAG_UNIT, path.c_str(), nullptr}, data);
  }
};

// Copies n values starting at v, so that a shift list can be compared with EXPECT_EQ as one
// vector.
std::vector<double> values(const double* v, int n) { return std::vector<double>(v, v + n); }

// UNK has no class, yet it is kept with res_class -1. GLY reads five values across four lists. Its
// tot_num is only 3: the kept H list (2) plus the kept N list (1), since a repeated type replaces
// the earlier list.
TEST(SpinReader, RecordsKeepTheirShiftListsInStreamOrder) {
  Loaded l;
  read_input_values(l.data,
                    "<spin_systems>\n"
                    "<res num=\"1\" type=\"UNK\">\n"
                    "  <cs type=\"H\" n=\"2\">\n4.25 1.45\n  </cs>\n"
                    "  <cs type=\"C\" n=\"1\">\n52.0\n  </cs>\n"
                    "</res>\n"
                    "<res num=\"2\" type=\"GLY\">\n"
                    "  <cs type=\"H\" n=\"1\">\n3.9\n"
                    "  <cs type=\"H\" n=\"2\">\n3.95  3.85\n"
                    " <cs type=\"N\" n=\"1\">\n110.0\n"
                    "\t<cs type=\"N\" n=\"1\">\n111.0\n"
                    "</res>\n"
                    "</spin_systems>\n");
  ASSERT_EQ(l.data.spin_count, 2);
  const SpinSystem& unk = l.data.vdata[0];
  EXPECT_EQ(unk.res_class, -1);
  EXPECT_EQ(values(unk.H_val, unk.H_num), (std::vector<double>{4.25, 1.45}));
  EXPECT_EQ(values(unk.C_val, unk.C_num), (std::vector<double>{52.0}));
  EXPECT_EQ(unk.N_num, 0);
  EXPECT_EQ(unk.N_val, nullptr);
  EXPECT_EQ(unk.tot_num, 3);
  const SpinSystem& gly = l.data.vdata[1];
  EXPECT_EQ(gly.res_class, 1);
  // The second list of a type replaces the first, whatever the lists' indentation.
  EXPECT_EQ(values(gly.H_val, gly.H_num), (std::vector<double>{3.95, 3.85}));
  EXPECT_EQ(values(gly.N_val, gly.N_num), (std::vector<double>{111.0}));
  EXPECT_EQ(gly.tot_num, 3);
  // proba holds one zeroed entry per class (class_count is 2 here).
  EXPECT_EQ(values(gly.proba, l.data.class_count), (std::vector<double>{0.0, 0.0}));
}

// VAL is the second record, so the warning names it number 2. The warning ends without a line
// feed. Skipping it leaves two records, and GLY is stored at index 1.
TEST(SpinReader, ResidueWithoutClassIsSkippedWithAWarning) {
  Loaded l;
  testing::internal::CaptureStderr();
  read_input_values(l.data,
                    "<res type=\"ALA\">\n</res>\n"
                    "<res type=\"VAL\">\n  <cs type=\"H\" n=\"1\">\n4.1\n</res>\n"
                    "<res type=\"GLY\">\n</res>\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: no statistics have been read for this residue ('VAL' number 2 in input "
            "file).");
  ASSERT_EQ(l.data.spin_count, 2);
  EXPECT_EQ(l.data.vdata[0].res_class, 0);
  EXPECT_EQ(l.data.vdata[1].res_class, 1);  // GLY took the place of VAL
  // Records without shift lists count no shift; VAL's list was passed over with it.
  EXPECT_EQ(l.data.vdata[0].tot_num, 0);
  EXPECT_EQ(l.data.vdata[1].tot_num, 0);
  EXPECT_EQ(l.data.vdata[1].H_num, 0);
}

// Neither an empty stream nor an enclosing element with no res record yields a record.
TEST(SpinReader, EmptyInputHasNoRecord) {
  Loaded l;
  read_input_values(l.data, "");
  EXPECT_EQ(l.data.spin_count, 0);
  Loaded enclosing_only;
  read_input_values(enclosing_only.data, "<spin_systems>\n</spin_systems>");
  EXPECT_EQ(enclosing_only.data.spin_count, 0);
}

TEST(SpinReader, ShortTypeValueIsCutAtTheLineEnd) {
  Loaded l;
  read_input_values(l.data, "<res type=\"AL\n</res>\n");
  ASSERT_EQ(l.data.spin_count, 1);
  EXPECT_EQ(l.data.vdata[0].res_class, -1);  // 'AL"' plus the line feed is no residue code
}

TEST(SpinReader, BrokenRecordsAreRefusedWithTheirRecordAndLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"end inside record", "<res type=\"ALA\">\n  <cs type=\"H\" n=\"1\">\n",
       "Error: unexpected End-Of-File while reading stdin\n"},
      {"too few values", "<res type=\"ALA\">\n  <cs type=\"H\" n=\"3\">\n4.1 4.2\n</res>\n",
       "Error: record 1 of stdin (line 3): 3 shifts announced, 2 found.\n"},
      {"more values than announced",
       "<res type=\"ALA\">\n  <cs type=\"C\" n=\"1\">\n52.0 53.0\n</res>\n",
       "Error: record 1 of stdin (line 3): 1 shifts announced, 2 found.\n"},
      {"values for an empty list", "<res type=\"ALA\">\n<cs type=\"H\" n=\"0\">\n4.1\n</res>\n",
       "Error: record 1 of stdin (line 3): 0 shifts announced, 1 found.\n"},
      {"not a number", "<res type=\"ALA\">\n  <cs type=\"C\" n=\"2\">\n52.0 5x\n</res>\n",
       "Error: record 1 of stdin (line 3): '5x' is not a chemical shift.\n"},
      {"negative count", "<res type=\"ALA\">\n  <cs type=\"H\" n=\"-1\">\n\n</res>\n",
       "Error: record 1 of stdin (line 2): shift list without a valid n attribute (0 to "
       "512 shifts).\n"},
      {"unknown type letter", "<res type=\"ALA\">\n  <cs type=\"X\" n=\"1\">\n1\n</res>\n",
       "Error: unknown chemical shift type 'X'\n"},
      {"no type", "<res num=\"1\">\n</res>\n",
       "Error: record 1 of stdin (line 1) has no type attribute.\n"},
      {"indented record without type", "\t <res num=\"1\">\n</res>\n",
       "Error: record 1 of stdin (line 1) has no type attribute.\n"},
      {"overlong value line",
       "<res type=\"ALA\">\n  <cs type=\"H\" n=\"1\">\n4.1" + std::string(1100, ' ') + "\n</res>\n",
       "Error: record 1 of stdin (line 3) is longer than 1023 characters.\n"},
  };
  // Each case reads into its own Loaded, so no record carries over between cases. If the reader
  // throws nothing, message stays empty and the comparison fails under the case's name.
  for (const auto& c : cases) {
    Loaded l;
    std::string message;
    try {
      read_input_values(l.data, c.text);
    } catch (const InputError& refused) {
      message = refused.message;
    }
    EXPECT_EQ(message, c.message) << c.name;
  }
}

}  // namespace
