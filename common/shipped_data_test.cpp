/*
 * Looks up each shipped file from a build of the source tree, then checks that an absent file
 * yields both candidate paths, in order, inside the error text.
 */
#include "shipped_data.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedData, FindsTheShippedFilesOfTheSourceTree) {
  for (const ShippedFile& file :
       {shipped_backbone_statistics, shipped_backbone_classes, shipped_backbone_atoms}) {
    // The source-tree candidate is found here even with no installed copy, and for the class files
    // the probe tested is the ".helix" file.
    const ShippedLookup found = find_shipped_file(file, "-sf", "file");
    EXPECT_EQ(found.error, "") << file.source;
    EXPECT_FALSE(found.path.empty()) << file.source;
  }
}

TEST(ShippedData, TheErrorNamesEveryPathTried) {
  const ShippedFile absent{"statistics/absent.txt", "data/statistics/absent.txt", "",
                           "absent statistics"};
  const std::vector<std::string> candidates = shipped_candidates(absent);
  ASSERT_EQ(candidates.size(), 2u);  // beside this program as installed, then the source tree
  // The installed candidate joins the program folder with the share path given by the build.
  EXPECT_NE(candidates[0].find("/share/nmr_assign_suite/statistics/absent.txt"), std::string::npos);
  const ShippedLookup found = find_shipped_file(absent, "-sf", "file");
  EXPECT_EQ(found.path, "");
  // Each tried path appears in the error with two blanks before it and a newline after it.
  EXPECT_EQ(found.error,
            "Error: no -sf given, and the shipped absent statistics is in none of the places "
            "looked in:\n  " +
                candidates[0] + "\n  " + candidates[1] +
                "\nName one with -sf file, or reinstall the suite.\n");
}

}  // namespace
