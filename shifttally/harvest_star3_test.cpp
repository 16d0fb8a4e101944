#include "harvest_star3.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "nmrstar3_shifts.h"

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// An assigned shift list with the given columns (after "_Atom_chem_shift.") and rows.
std::string shift_list(const std::string& name, const std::vector<std::string>& columns,
                       const std::string& rows, const std::string& end = "   stop_\n") {
  std::string s = "save_" + name + "\n   _Assigned_chem_shift_list.Sf_category shifts\n   loop_\n";
  for (const std::string& c : columns) s += "      _Atom_chem_shift." + c + "\n";
  return s + "\n" + rows + end + "save_\n";
}

const std::vector<std::string> usual_columns = {
    "ID",      "Entity_assembly_ID", "Comp_index_ID", "Comp_ID",
    "Atom_ID", "Atom_type",          "Val",           "Ambiguity_code"};
const std::vector<std::string> short_columns = {"ID",      "Comp_index_ID", "Comp_ID",
                                                "Atom_ID", "Atom_type",     "Val"};

const std::string entry_head =
    "data_900\n\nsave_entry_information\n   _Entry.Sf_category entry_information\n"
    "   _Entry.Title\n;\nA test entry; its title is a text block\n;\nsave_\n\n";

// Harvests entry for atoms; what was written on stderr goes to messages.
TallyData harvested(const std::string& atoms, const std::string& entry, std::string& messages,
                    int verbosity = 2) {
  TallyParams params = params_with_atoms(atoms);
  params.verbosity = verbosity;
  TallyData data = data_for(params);
  testing::internal::CaptureStderr();
  harvest_text(data, params, entry);
  messages = testing::internal::GetCapturedStderr();
  return data;
}

std::string entry_path() { return temp_dir() + "/shifttally_entry.str"; }

TEST(HarvestStar3, ListsMoleculesAndMethylGroups) {
  // Residue 5 of molecule 1 and residue 5 of molecule 2 are two instances; the second list,
  // its columns in another order, starts afresh. Each methyl group is one HB row.
  const std::string entry =
      entry_head +
      shift_list("list_1", usual_columns,
                 "      1 1 5 ALA HA  H  4.35 1\n      2 1 5 ALA HB1 H  1.39 1\n"
                 "      3 1 5 ALA HB2 H  1.39 1\n      4 1 5 ALA HB3 H  1.39 1\n"
                 "      5 1 5 ALA CB  C 19.10 1\n      6 2 5 ALA HA  H  4.30 1\n"
                 "      7 2 5 ALA HB1 H  1.40 1\n      8 2 5 ALA HB2 H  1.40 1\n"
                 "      9 2 5 ALA HB3 H  1.40 1\n") +
      shift_list("list_2", {"Val", "Atom_ID", "Comp_ID", "Comp_index_ID", "ID", "Atom_type"},
                 "      4.33 HA ALA 5 1 H\n      . CB ALA 5 2 C\n");
  std::string messages;
  TallyData data = harvested("ALA HA H\nALA HB H\nALA CB C\n", entry, messages);
  EXPECT_EQ(harvest_to_string(data),
            "ALA HA H n=3 sum=12.98 [0:4.35 1:4.3 2:4.33 ]\n"
            "ALA HB H n=2 sum=2.79 [0:1.39 1:1.4 ]\n"
            "ALA CB C n=1 sum=19.1 [0:19.1 ]\n");
  EXPECT_EQ(data.res_count[0], 3);
  EXPECT_EQ(messages, "");
}

TEST(HarvestStar3, StrangeShiftsAreReportedAsTwoOneRowsWouldBe) {
  // The warning gives the row's ID, residue number and the collapsed atom name; the range test
  // comes before the atom lookup, as for 2.1 rows.
  const std::string entry =
      entry_head +
      shift_list("list_1", short_columns,
                 "10 6 VAL HG11 H 300.0\n11 6 VAL HG12 H 300.0\n12 6 VAL HG13 H 300.0\n"
                 "13 6 VAL HA H 4.1\n");
  std::string messages;
  TallyData data = harvested("VAL HA H\n", entry, messages, 0);
  EXPECT_EQ(messages, "Warning: strange chemical shift in '" + entry_path() +
                          "': 10 6 VAL HG1 H 300.000000 (skipping it)\n");
  EXPECT_EQ(harvest_to_string(data), "VAL HA H n=1 sum=4.1 [0:4.1 ]\n");
}

TEST(HarvestStar3, ProblemsOfTheFileAreWarningsWithTheirLine) {
  struct Case {
    const char* name;
    std::string entry;
    std::string warning;  // after "Warning: ", before " in '<path>' line N"
    int line;
    const char* harvest;  // ALA HA H
  };
  const std::string row = "1 1 ALA HA H 4.0\n";
  // Lines of entry_head and a shift list's opening: the list's first row is on
  // line 21, so the second row (or the line after the first) is line 22.
  const Case cases[] = {
      {"loop without stop_", entry_head + shift_list("l", short_columns, row, ""),
       "loop without stop_", 22, "n=1"},
      {"short last row", entry_head + shift_list("l", short_columns, row + "2 2 ALA HA\n"),
       "last row of a loop has fewer values than tags: row ignored", 22, "n=1"},
      {"unterminated quote",
       entry_head + shift_list("l", short_columns, row + "2 2 'ALA HA H 4.1\n"),
       "unterminated quoted value", 22, "n=0"},
      // The entry is read whole before anything is harvested: a broken text block after a
      // complete shift list leaves the list unharvested too.
      {"unterminated text block",
       entry_head + shift_list("l", short_columns, row) + "save_x\n_X.Details\n;\nnever closed\n",
       "unterminated text block", 26, "n=0"},
  };
  for (const Case& c : cases) {
    std::string messages;
    TallyData data = harvested("ALA HA H\n", c.entry, messages);
    const bool fatal = std::string(c.harvest) == "n=0";
    EXPECT_EQ(messages, "Warning: " + c.warning + " in '" + entry_path() + "' line " +
                            std::to_string(c.line) + (fatal ? " (skipping the entry)" : "") + "\n")
        << c.name;
    EXPECT_EQ(harvest_to_string(data).substr(9, 3), c.harvest) << c.name;
    // Below the warning level nothing is said, and the harvest is the same.
    TallyData quiet = harvested("ALA HA H\n", c.entry, messages, 1);
    EXPECT_EQ(messages, "") << c.name;
    EXPECT_EQ(harvest_to_string(quiet), harvest_to_string(data)) << c.name;
  }
}

TEST(HarvestStar3, FormatIsToldFileByFile) {
  // A 2.1 entry and a 3.x entry on one list: both harvested, each by its own rules.
  TallyParams params = params_with_atoms("GLY CA C\n");
  TallyData data = data_for(params);
  harvest_text(data, params,
               "data_1\nsave_s\n_Saveframe_category x\nloop_\n_Atom_shift_assign_ID\n"
               "_Residue_seq_code\n_Residue_label\n_Atom_name\n_Atom_type\n_Chem_shift_value\n"
               "_Chem_shift_ambiguity_code\n1 1 GLY CA C 45.0 1\nstop_\nsave_\n");
  harvest_text(data, params, entry_head + shift_list("l", short_columns, "1 1 GLY CA C 45.5\n"));
  EXPECT_EQ(harvest_to_string(data), "GLY CA C n=2 sum=90.5 [0:45 1:45.5 ]\n");
}

TEST(HarvestStar3, ScannerGivesTheStarReadersHarvestAndWarnings) {
  // Every NMR-STAR 3 file of the shared collection and of its parser edge cases, harvested for
  // every H, C and N atom at the highest verbosity, once each way.
  const fs::path bmrb = SHARED_BMRB_DIR;
  if (!fs::is_directory(bmrb / "nmrstar3")) GTEST_SKIP() << "shared BMRB entries absent";
  const std::string atoms =
      read_file(std::string(TEST_SOURCE_DIR) + "/../examples/atoms_bmrb_all.in");
  TallyParams params = params_with_atoms(atoms);
  params.verbosity = 3;
  int compared = 0, warned = 0;
  for (const char* folder : {"nmrstar3", "edge"})
    for (const auto& file : fs::directory_iterator(bmrb / folder)) {
      const std::string text = read_file(file.path());
      if (!is_nmrstar3_text(text)) continue;
      std::string harvest[2], messages[2];
      for (Star3Reading reading : {Star3Reading::scanner_first, Star3Reading::star_reader}) {
        const int k = reading == Star3Reading::star_reader;
        TallyData data = data_for(params);
        harvest_text(data, params, "");  // an empty entry: the harvest's storage, nothing in it
        HarvestScratch scratch;
        scratch.path = file.path();
        build_desc_index(data, scratch.index);
        testing::internal::CaptureStderr();
        harvest_star3_text(data, params, text, scratch, reading);
        messages[k] = testing::internal::GetCapturedStderr();
        harvest[k] = harvest_to_string(data);
      }
      EXPECT_EQ(harvest[0], harvest[1]) << file.path();
      EXPECT_EQ(messages[0], messages[1]) << file.path();
      ++compared;
      warned += !messages[1].empty();
    }
  EXPECT_GE(compared, 60);
  EXPECT_GE(warned, 5);  // the edge files' problems, and strange shifts
  std::printf("%d NMR-STAR 3 files compared, %d with warnings\n", compared, warned);
}

}  // namespace
