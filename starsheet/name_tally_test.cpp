// Atom name tally, residue count and column choice.
#include "name_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

BMRB_ITEM row(int n, const char* aname) {
  BMRB_ITEM r{};
  r.n = n;
  copy_text(r.aname, aname);
  return r;
}

std::string tally_text(const std::vector<NAME_NUM_ITEM>& tally) {
  std::string text;
  for (const auto& t : tally) text += std::string(t.name) + "=" + std::to_string(t.i) + " ";
  return text;
}

TEST(NameTally, CountsFirstFourCharactersAndSortsStably) {
  std::vector<BMRB_ITEM> rows = {row(1, "H"),     row(1, "CA"), row(1, "HD21"), row(2, "H"),
                                 row(2, "HD21X"), row(2, "CA"), row(3, "N"),    row(3, "HA"),
                                 row(3, "HA2"),   row(3, "H")};
  // H 3 times, CA 2, HD21 2 (HD21X counts with it), N, HA, HA2 once; ties keep their order.
  EXPECT_EQ(tally_text(tally_names(rows)), "H=2 CA=1 HD21=1 N=0 HA=0 HA2=0 ");
  EXPECT_TRUE(tally_names({}).empty());
}

TEST(NameTally, ResidueCountIsTheNumberOfRuns) {
  EXPECT_EQ(count_residues({}), 0);
  EXPECT_EQ(count_residues({row(1, "H"), row(1, "N"), row(2, "H"), row(1000, "H")}), 3);
  // Rows that return to an earlier residue start a new run.
  EXPECT_EQ(count_residues({row(1, "H"), row(2, "H"), row(1, "N")}), 3);
  // The last row is compared with residue number 0.
  EXPECT_EQ(count_residues({row(5, "H"), row(0, "H")}), 1);
}

TEST(NameTally, ColumnsAreNamesOccurringMoreThanAQuarterOfTheResidues) {
  auto tally_of = [](std::vector<std::pair<const char*, int>> counts) {
    std::vector<NAME_NUM_ITEM> tally;
    for (auto [name, occurrences] : counts) {
      NAME_NUM_ITEM t{};
      t.i = occurrences - 1;
      copy_text(t.name, name);
      tally.push_back(t);
    }
    return tally;
  };
  // 40 residues: threshold 10, so names seen 11 times or more.
  auto forty = tally_of({{"H", 40}, {"CA", 11}, {"CB", 10}, {"HB2", 3}});
  EXPECT_EQ(choose_columns(forty, 40), (std::vector<std::string>{"H", "CA"}));
  // 43 residues: 43 / 4 truncates to 10 as well.
  EXPECT_EQ(choose_columns(forty, 43), (std::vector<std::string>{"H", "CA"}));
  // 3 residues: threshold 0, every name.
  auto three = tally_of({{"H", 3}, {"CA", 2}, {"HB2", 1}});
  EXPECT_EQ(choose_columns(three, 3), (std::vector<std::string>{"H", "CA", "HB2"}));
  EXPECT_TRUE(choose_columns({}, 0).empty());
}

TEST_F(StartedLibrary, TallyLinesGiveOccurrences) {
  write_tally(tally_names({row(1, "H"), row(1, "CA"), row(2, "H")}));
  EXPECT_EQ(new_errout(), "#  [H,2]  \n#  [CA,1]  \n");
}

}  // namespace
