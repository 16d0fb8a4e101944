/*
 * Runs the output helpers against real files in the test folder. A commit replaces the target with
 * its old mode kept, and a discard leaves it untouched. A symbolic link keeps pointing at the
 * rewritten file, and no temporary stays behind. The tests also cover telling two outputs or an
 * output and an input apart as one file, and failures that report ENOSPC or ENOENT through errno.
 */
#include "output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// The names in the folder of path other than path itself (a temporary left behind shows here).
std::vector<std::string> others_beside(const std::string& path) {
  std::vector<std::string> names;
  // Only names starting with the target's name are kept, which catches the "name.XXXXXX"
  // temporaries that mkstemp creates.
  for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
    if (e.path() != fs::path(path) &&
        e.path().filename().string().rfind(fs::path(path).filename().string(), 0) == 0)
      names.push_back(e.path().filename().string());
  return names;
}

TEST(OutputFile, CommitReplacesTheTargetAndKeepsItsPermissions) {
  const std::string path = write_temp_file("output_kept_mode.txt", "old\n");
  // The old file gets an explicit mode, so the final mode check shows the temporary took the
  // replaced file's permissions rather than a new file's.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  OutputFile out;
  ASSERT_TRUE(output_open(out, path));
  std::fputs("new\n", out.fp);
  EXPECT_EQ(read_file(path), "old\n");  // nothing reaches the target before the commit
  ASSERT_TRUE(output_commit(out));
  EXPECT_EQ(read_file(path), "new\n");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Commit renamed the temporary over the target, so nothing with its prefix remains.
  EXPECT_TRUE(others_beside(path).empty());
}

TEST(OutputFile, DiscardLeavesTheTargetAsItWas) {
  const std::string path = write_temp_file("output_discarded.txt", "old\n");
  OutputFile out;
  ASSERT_TRUE(output_open(out, path));
  std::fputs("new\n", out.fp);
  output_discard(out);
  EXPECT_EQ(read_file(path), "old\n");
  // Discard closed and removed the temporary, and the old content is untouched.
  EXPECT_TRUE(others_beside(path).empty());
}

TEST(OutputFile, ALinkIsFollowedNotReplaced) {
  const std::string file = write_temp_file("output_linked.txt", "old\n");
  const std::string link = file + ".link";
  // A link left by an earlier run is removed first; symlink fails with EEXIST otherwise.
  std::remove(link.c_str());
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  OutputFile out;
  ASSERT_TRUE(output_open(out, link));
  std::fputs("new\n", out.fp);
  ASSERT_TRUE(output_commit(out));
  // The link itself was not replaced by the rename, because the destination resolved to the file
  // it points to.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read_file(file), "new\n");
}

TEST(OutputFile, TwoNamesOfOneFileAreTold) {
  const std::string file = write_temp_file("output_named_twice.txt", "old\n");
  const std::string folder = fs::path(file).parent_path().string();
  const std::string link = file + ".other_name";
  std::remove(link.c_str());
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  const std::string missing = folder + "/output_not_there.txt";
  std::remove(missing.c_str());
  struct Case {
    std::string a, b;
    bool same;
  };
  // When neither path exists, both are made absolute and resolved through "." and ".." before
  // comparing. When only one exists, the answer is false, and a device such as /dev/null is never
  // one output file.
  const Case cases[] = {
      {file, file, true},
      {file, link, true},                                                 // a symbolic link to it
      {file, folder + "/./" + fs::path(file).filename().string(), true},  // spelt otherwise
      {missing, folder + "/../" + fs::path(folder).filename().string() + "/output_not_there.txt",
       true},  // not there yet, one path
      {file, missing, false},
      {"output_not_here.txt", "./output_not_here.txt", true},  // relative, not there yet
      {missing, missing + ".2", false},
      {"/dev/null", "/dev/null", false},  // written in place, any number
  };
  // Each failure names both paths, so the case that broke is clear.
  for (const Case& c : cases)
    EXPECT_EQ(same_output_file(c.a, c.b), c.same) << c.a << " and " << c.b;
}

TEST(OutputFile, AnOutputThatNamesAnInputIsTold) {
  const std::string file = write_temp_file("output_is_input.txt", "input\n");
  const std::string other = write_temp_file("output_is_input_other.txt", "input\n");
  const std::string folder = fs::path(file).parent_path().string();
  const std::string link = file + ".link", hard = file + ".hard";
  std::remove(link.c_str());
  std::remove(hard.c_str());
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  // A hard link shares the inode, so it counts as the same file under a different path.
  ASSERT_EQ(::link(file.c_str(), hard.c_str()), 0);
  const std::string missing = folder + "/output_is_input_not_there.txt";
  std::remove(missing.c_str());
  const struct {
    std::string output, input;
    bool same;
  } cases[] = {
      {file, file, true},
      {link, file, true},  // a symbolic link is followed
      {file, link, true},
      {hard, file, true},  // another name of one inode
      {folder + "/./" + fs::path(file).filename().string(), file, true},
      {other, file, false},  // the same bytes in another file
      {missing, file, false},
      {file, missing, false},
      {"/dev/null", "/dev/null", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(output_names_input(c.output, c.input), c.same) << c.output << " and " << c.input;
}

TEST(OutputFile, FailuresAreReportedWithTheirReason) {
  // The write is buffered, so the ENOSPC from /dev/full only surfaces at the flush inside
  // output_commit.
  OutputFile full;  // a device is written in place, and this one is always full
  ASSERT_TRUE(output_open(full, "/dev/full"));
  std::fputs("text\n", full.fp);
  EXPECT_FALSE(output_commit(full));
  EXPECT_EQ(errno, ENOSPC);
  OutputFile nowhere;
  // mkstemp cannot create the temporary in a missing folder, so output_open fails with ENOENT and
  // leaves fp null.
  EXPECT_FALSE(output_open(nowhere, "/nonexistent/folder/file.txt"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(nowhere.fp, nullptr);
}

}  // namespace
