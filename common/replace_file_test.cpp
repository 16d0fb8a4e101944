#include "replace_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A folder of this process's own under the temporary folder: test runs of other builds may run
// at the same time.
fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
}

std::string contents(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
  const fs::path dir = scratch("replace_file_test_ok");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "out.nef").string();
  ASSERT_TRUE(replace_file(path, "first\n"));
  EXPECT_EQ(contents(path), "first\n");
  ASSERT_TRUE(replace_file(path, "second\n"));
  EXPECT_EQ(contents(path), "second\n");
  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

TEST(ReplaceFile, AFailedWriteLeavesNoTrace) {
  // A target inside a folder that does not exist: the temporary file cannot be made.
  const fs::path dir = scratch("replace_file_test_missing");
  fs::remove_all(dir);
  EXPECT_FALSE(replace_file((dir / "out.nef").string(), "text"));
  EXPECT_FALSE(fs::exists(dir));
  // A target that is a folder: written, but the rename fails; the folder stays as it was and
  // the temporary file is gone.
  const fs::path parent = scratch("replace_file_test_parent");
  fs::remove_all(parent);
  fs::create_directories(parent / "target" / "inside");
  EXPECT_FALSE(replace_file((parent / "target").string(), "text"));
  EXPECT_TRUE(fs::is_directory(parent / "target" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(parent), fs::directory_iterator()), 1);
  fs::remove_all(parent);
}

TEST(ReplaceFile, SeveralFilesAllOrNoneReplaced) {
  const fs::path dir = scratch("replace_files_test");
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string first = (dir / "out.nef").string(), second = (dir / "report.html").string();
  ASSERT_EQ(replace_files({{first, "old nef\n"}, {second, "old page\n"}}), -1);
  // The second cannot be written (its folder is missing): the first keeps its old text.
  EXPECT_EQ(replace_files({{first, "new nef\n"}, {(dir / "no" / "page.html").string(), "x"}}), 1);
  EXPECT_EQ(contents(first), "old nef\n");
  ASSERT_EQ(replace_files({{first, "new nef\n"}, {second, "new page\n"}}), -1);
  EXPECT_EQ(contents(first), "new nef\n");
  EXPECT_EQ(contents(second), "new page\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  fs::remove_all(dir);
}

}  // namespace
