/*
 * Tests harvest_text and get_data on entries built as text. Each test names the atoms to tally,
 * feeds in a chemical-shift loop or a whole entry, and checks the tally through harvest_to_string,
 * which gives for each description the count, the sum and the stored instance:value pairs. The
 * tests cover both row layouts, name grouping under gan, how residue instances are numbered, the
 * range check and its warnings, and entries that are cut short or listed twice. They also cover
 * the entry list and the agreement of the description index with the registry.
 */
#include "harvest.h"
#include "input_error.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// A 2.1 chemical-shift loop around rows; with_author adds _Residue_author_seq_code as the
// second tag, as the longer layout's header does.
std::string shift_loop(const std::string& rows, bool with_author = false) {
  return std::string("   loop_\n      _Atom_shift_assign_ID\n") +
         (with_author ? "      _Residue_author_seq_code\n" : "") +
         "      _Residue_seq_code\n      _Residue_label\n      _Atom_name\n      _Atom_type\n"
         "      _Chem_shift_value\n      _Chem_shift_value_error\n"
         "      _Chem_shift_ambiguity_code\n\n" +
         rows + "\n   stop_\n";
}

TallyData harvested(const std::string& atoms, const std::string& entry, int gan = 0) {
  TallyParams params = params_with_atoms(atoms, gan);
  // Whatever data_for writes on standard output is captured here and dropped at the next call, so
  // it stays out of the test log.
  testing::internal::CaptureStdout();
  TallyData data = data_for(params);
  testing::internal::GetCapturedStdout();
  harvest_text(data, params, entry);
  return data;
}

TEST(Harvest, BothRowLayoutsGiveTheSameRow) {
  // The second loop's row has one more number than its header names; both rows must still give the
  // same HA shift of 4.35 for residue 5.
  TallyData data = harvested("ALA HA H\n", shift_loop("12 5 ALA HA H 4.35 0.02 1\n") +
                                               shift_loop("12 7 5 ALA HA H 4.35 0.02 1\n"));
  // Both shifts enter the count and the sum, 4.35 + 4.35 = 8.7, and they land in instances 0 and 1
  // although both name residue 5.
  EXPECT_EQ(harvest_to_string(data), "ALA HA H n=2 sum=8.7 [0:4.35 1:4.35 ]\n");
  EXPECT_EQ(data.res_count[0], 2);  // every loop starts afresh
}

TEST(Harvest, GroupedNamesShareAnInstanceAndTheLaterRowIsStored) {
  // With gan 1, HB2 and HB3 are both tallied as HB, their first two characters, and both rows lie
  // in residue 1, so they share one instance.
  TallyData data = harvested("ALA HB2 H\nALA HB3 H\n",
                             shift_loop("1 1 ALA HB2 H 1.5 . 1\n2 1 ALA HB3 H 1.7 . 1\n"), 1);
  // Both shifts enter the count and the sum, 1.5 + 1.7 = 3.2, yet the instance stores a single
  // value, the later 1.7.
  EXPECT_EQ(harvest_to_string(data), "ALA HB H n=2 sum=3.2 [0:1.7 ]\n");
  EXPECT_EQ(data.res_count[0], 1);
}

TEST(Harvest, ResidueInstances) {
  const std::string atoms = "ALA HA H\nALA CB C\nGLY HA2 H\n";
  // Residue 2 has only unlisted atoms: no instance. Residue 3 is interrupted by residue 4
  // and so gives two instances. The same sequence code under another amino acid (7 GLY after
  // 7 ALA) starts an instance of its own.
  const std::string rows =
      "1 1 ALA HA H 4.1 . 1\n2 1 ALA CB C 19.1 . 1\n3 2 ALA QB H 1.4 . 1\n"
      "4 3 ALA HA H 4.3 . 1\n5 4 GLY HA2 H 3.9 . 1\n6 3 ALA CB C 19.3 . 1\n"
      "7 7 ALA HA H 4.7 . 1\n8 7 GLY HA2 H 3.7 . 1\n";
  TallyData data = harvested(atoms, shift_loop(rows));
  // Traced: residue 1 is ALA instance 0 (HA 4.1, CB 19.1), residue 3 is instance 1 (HA 4.3),
  // residue 4 is GLY instance 0, residue 3 again is ALA instance 2 (CB 19.3), and residue 7 gives
  // ALA instance 3 and GLY instance 1.
  EXPECT_EQ(harvest_to_string(data),
            "ALA HA H n=3 sum=13.1 [0:4.1 1:4.3 3:4.7 ]\n"
            "ALA CB C n=2 sum=38.4 [0:19.1 2:19.3 ]\n"
            "GLY HA2 H n=2 sum=7.6 [0:3.9 1:3.7 ]\n");
  // Index 0 counts ALA instances and index 7 counts GLY instances, their positions in AA3.
  EXPECT_EQ(data.res_count[0], 4);
  EXPECT_EQ(data.res_count[7], 2);
}

TEST(Harvest, UnknownAuthorNumberIsSkippedWhenTheHeaderNamesTheColumn) {
  const std::string rows =
      "1 . 1 ALA HA H 4.22 0.02 1\n2 . 1 ALA CB C 19.0 0.4 1\n"
      "3 . 2 ALA HA H 4.30 0.02 1\n4 9 3 ALA HA H 4.40 0.02 1\n";
  // With the author tag in the header, the "." rows are read like the others: HA gets instances 0,
  // 1 and 2 from residues 1, 2 and 3, and CB gets one shift from residue 1.
  TallyData fixed = harvested("ALA HA H\nALA CB C\n", shift_loop(rows, true));
  EXPECT_EQ(harvest_to_string(fixed),
            "ALA HA H n=3 sum=12.92 [0:4.22 1:4.3 2:4.4 ]\nALA CB C n=1 sum=19 [0:19 ]\n");
  // Without the tag in the header the rows holding "." are no shift rows, as they never were;
  // the one with a number is read by the five-conversion rule.
  TallyData plain = harvested("ALA HA H\nALA CB C\n", shift_loop(rows, false));
  // Only row 4 is tallied, so HA has one instance and CB keeps a count and a sum of zero.
  EXPECT_EQ(harvest_to_string(plain), "ALA HA H n=1 sum=4.4 [0:4.4 ]\nALA CB C n=0 sum=0 []\n");
}

TEST(Harvest, HeaderTagsAreThoseOfTheShiftLoopOnly) {
  // An earlier loop whose second tag is the author column, and a shift loop whose header has
  // it third: the shift loop's rows are read the old way.
  const std::string entry =
      "loop_\n _Other_ID\n _Residue_author_seq_code\n\n 1 2\nstop_\n"
      "loop_\n _Atom_shift_assign_ID\n _Residue_seq_code\n _Residue_author_seq_code\n"
      " _Residue_label\n _Atom_name\n _Atom_type\n _Chem_shift_value\n"
      " _Chem_shift_ambiguity_code\n"
      "1 1 . ALA HA H 4.0 1\n2 2 5 ALA HA H 4.5 1\nstop_\n";
  TallyData data = harvested("ALA HA H\n", entry);
  // Only the second row counts; the row with "." in its third column is dropped.
  EXPECT_EQ(harvest_to_string(data), "ALA HA H n=1 sum=4.5 [0:4.5 ]\n");
}

TEST(Harvest, RangeCheckComesFirstAndNamesTheEntryPath) {
  // -10.0 and 250.0 are kept, so both ends belong to the accepted range, while -10.5, 250.5, inf
  // and nan each draw a warning.
  const std::string rows =
      "1 1 ALA HA H -10.0 . 1\n2 2 ALA HA H 250.0 . 1\n3 3 ALA HA H 250.5 . 1\n"
      "4 4 ALA QQ H -10.5 . 1\n5 5 ALA HA H inf . 1\n6 6 ALA HA H nan . 1\n";
  // Row 4 names QQ, which is not in the atom list, yet it is still warned about: the range check
  // runs before the atom is looked up.
  testing::internal::CaptureStderr();
  TallyData data = harvested("ALA HA H\n", shift_loop(rows));
  // Warnings name the entry by this path in the temporary directory.
  const std::string path = temp_dir() + "/shifttally_entry.str";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: strange chemical shift in '" + path +
                                                        "': 3 3 ALA HA H 250.500000 (skipping it)\n"
                                                        "Warning: strange chemical shift in '" +
                                                        path +
                                                        "': 4 4 ALA QQ H -10.500000 (skipping it)\n"
                                                        "Warning: strange chemical shift in '" +
                                                        path +
                                                        "': 5 5 ALA HA H inf (skipping it)\n"
                                                        "Warning: strange chemical shift in '" +
                                                        path +
                                                        "': 6 6 ALA HA H nan (skipping it)\n");
  // The two kept rows give instances 0 and 1 and a sum of -10 + 250 = 240.
  EXPECT_EQ(harvest_to_string(data), "ALA HA H n=2 sum=240 [0:-10 1:250 ]\n");
}

TEST(Harvest, EntriesWithoutALoopAndEntriesListedTwice) {
  TallyParams params = params_with_atoms("GLY CA C\n");
  TallyData data = data_for(params);
  // Without a loop_, the row-like line after the _Chem_shift_value tag is not read as a shift.
  harvest_text(data, params, "data_1\n_Chem_shift_value 5\n1 1 GLY CA C 45.0\n");
  EXPECT_EQ(data.cs_count[0], 0);
  // The same file twice would count its residues twice: it is read once.
  testing::internal::CaptureStderr();
  // With 2 as the last argument the entry counts as listed twice: it draws one warning, and the
  // tally shows one shift and one GLY instance.
  harvest_text(data, params, shift_loop("1 1 GLY CA C 45.0 . 1\n"), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: '" + temp_dir() +
                "/shifttally_entry.str' is listed more than once "
                "(reading it once).\n");
  EXPECT_EQ(harvest_to_string(data), "GLY CA C n=1 sum=45 [0:45 ]\n");
  EXPECT_EQ(data.res_count[7], 1);
}

TEST(Harvest, CapacityGrowsPastTwentyThousandInstances) {
  std::string rows;
  // One residue per row takes the instance count past twenty thousand, so the storage for a
  // description must keep growing.
  const int residues = 25000;
  for (int i = 1; i <= residues; ++i)
    rows += std::to_string(i) + " " + std::to_string(i) + " ALA CB C " + (i % 2 ? "18.5" : "19.5") +
            " . 1\n";
  TallyData data = harvested("ALA CB C\nALA HA H\n", shift_loop(rows));
  EXPECT_EQ(data.res_count[0], residues);
  EXPECT_EQ(data.cs_count[0], residues);
  ASSERT_EQ(data.cs_val[0].size(), static_cast<std::size_t>(residues));
  // Instances count from 0, so the last one is 24999; residue 25000 is even and so holds 19.5.
  EXPECT_EQ(data.cs_val[0].back().instance, residues - 1);
  EXPECT_EQ(data.cs_val[0].back().value, 19.5f);
  EXPECT_TRUE(data.cs_val[1].empty());  // memory only for what is stored
}

TEST(Harvest, LongTokensMatchNothingAndBreakNothing) {
  const std::string long_label(5000, 'A');
  // The 5000-character label matches no amino acid, and HAXXXXXXXXXXXX does not match HA, because
  // without gan names are compared whole.
  TallyData data = harvested("ALA HA H\n", shift_loop("1 1 " + long_label +
                                                      " HA H 4.0 . 1\n2 2 ALA HAXXXXXXXXXXXX H "
                                                      "4.0 . 1\n3 3 ALA HA Hydrogen 4.25 . 1\n"));
  // Only the type's first letter counts, as always.
  EXPECT_EQ(harvest_to_string(data), "ALA HA H n=1 sum=4.25 [0:4.25 ]\n");
}

TEST(Harvest, EntriesCutShortOrUnreadableEndTheRun) {
  const std::string entry = shift_loop("1 1 ALA HA H 4.0 . 1\n");
  const std::string path = temp_dir() + "/shifttally_entry.str";
  // Each case removes what ends its entry: the loop's stop_, the closing ";" of a text block, or a
  // closing quote.
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"loop without stop_", entry.substr(0, entry.find("stop_")),
       "Error: unexpected End-Of-File\n"},
      {"cut in a text block", entry + "_Details\n;\nsome text",
       "Error: '" + path + "' is cut short: the file ends inside a text block.\n"},
      {"cut in a quoted value", entry + "_Details 'some text",
       "Error: '" + path + "' is cut short: the file ends inside a quoted value.\n"},
  };
  for (const Case& c : cases) {
    TallyParams params = params_with_atoms("ALA HA H\n");
    TallyData data = data_for(params);
    // If harvest_text throws no InputError, message stays empty and the comparison fails under the
    // case's name.
    std::string message;
    try {
      harvest_text(data, params, c.text);
    } catch (const InputError& refused) {
      message = refused.message;
    }
    EXPECT_EQ(message, c.message) << c.name;
  }
}

TEST(Harvest, EntryListSkipsCommentsAndBlankLinesAndWarnsWithTheFullPath) {
  TallyParams params = params_with_atoms("ALA HA H\n");
  params.verbosity = 0;  // the warning is written at every level
  // Entry names are opened under BMRB_dir, so the warnings show the temporary directory followed
  // by the name.
  params.BMRB_dir = temp_dir();
  TallyData data = data_for(params);
  // The comment line and the blank line are skipped, while both "no_such_entry.str" and "." are
  // tried as entries and each draws one warning.
  const std::string list = "# comment\n\nno_such_entry.str\n.\n";
  // fmemopen turns the string into the stream that get_data reads the entry list from.
  FILE* fp = fmemopen(const_cast<char*>(list.data()), list.size(), "r");
  testing::internal::CaptureStderr();
  get_data(data, params, fp);
  std::fclose(fp);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: unable to open file '" + temp_dir() +
                                                        "/no_such_entry.str'.\n"
                                                        "Warning: unable to open file '" +
                                                        temp_dir() + "/.'.\n");
}

TEST(Harvest, DescriptionIndexAgreesWithTheRegistry) {
  // The harvest finds descriptions through an index; it must answer as the registry does for
  // the key "LABEL ATOM T" (or "LABEL AT T" under -gan).
  for (int gan : {0, 1}) {
    TallyParams params =
        params_with_atoms("ALA HA H\nALA HB2 H\nGLY HA2 H\nGLY CA C\nVAL N N\n", gan);
    TallyData data = data_for(params);
    DescIndex index;
    build_desc_index(data, index);
    // The grid mixes listed names with near misses: a label that is short, long, lowercase or not
    // listed, names that match only after grouping, an empty atom, and type X.
    for (const char* label : {"ALA", "GLY", "VAL", "AL", "ALAA", "ala", "SER"})
      for (const char* atom : {"HA", "HB2", "HB3", "HB", "HA2", "HA3", "CA", "N", "NX", ""})
        for (char type : {'H', 'C', 'N', 'X'}) {
          // Under gan the atom is cut to its first two characters before the key is formed, so HB2
          // and HB3 both ask for "ALA HB H".
          const std::string key =
              std::string(label) + " " + (gan ? std::string(atom).substr(0, 2) : atom) + " " + type;
          const int* found = registry_find(data.registry, key);
          // When the registry has no entry for the key, the index must answer -1.
          EXPECT_EQ(find_description(index, label, atom, type, gan), found ? *found : -1)
              << key << " gan=" << gan;
        }
  }
}

}  // namespace
