// Helpers of the starsheet unit tests. The residue library keeps its diagnostic file and its
// run-control file in the current directory, so every test that starts it runs in a fresh
// scratch directory of its own (ctest runs the tests of this binary in parallel).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A fresh temporary directory that is the current directory for the object's lifetime;
// afterwards the previous one is restored and the scratch directory removed.
struct ScratchDir {
  std::string path;      // the scratch directory
  std::string previous;  // the current directory before
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);

// Replaces the content of a file.
void write_file(const std::string& path, const std::string& text);

// What has been written to errout.tmp so far (flushes the stream first).
std::string errout_text();

// An in-memory output stream; text() gives what was written so far.
struct MemoryStream {
  char* data = nullptr;
  std::size_t size = 0;
  FILE* fp = nullptr;
  MemoryStream();
  ~MemoryStream();
  std::string text();
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
};

// Fixture: the library started in a scratch directory (default coilset.rc), closed after.
class StartedLibrary : public ::testing::Test {
 protected:
  ScratchDir dir;
  void SetUp() override;
  void TearDown() override;
  // What the test has added to errout.tmp after start-up.
  std::string new_errout();
  std::size_t startup_size = 0;
};
