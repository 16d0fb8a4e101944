/*
 * Gives each test a private working directory, reads and writes whole files, and captures stdio
 * output in memory. StartedLibrary's SetUp records how much errout.tmp held after init_coilkit, so
 * new_errout returns only what the test added. errout_text flushes errout first, or lines still
 * buffered would be missing from the file.
 */
#include "test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "coilkit.h"

ScratchDir::ScratchDir() {
  previous = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "starsheet_test_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then names the created directory; failure
  // aborts.
  if (!mkdtemp(pattern.data())) std::abort();
  path = pattern;
  std::filesystem::current_path(path);
}

ScratchDir::~ScratchDir() {
  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string errout_text() {
  if (errout) std::fflush(errout);
  return read_file("errout.tmp");
}

MemoryStream::MemoryStream() { fp = open_memstream(&data, &size); }

MemoryStream::~MemoryStream() {
  if (fp) std::fclose(fp);
  std::free(data);
}

std::string MemoryStream::text() {
  std::fflush(fp);
  return std::string(data, size);
}

void StartedLibrary::SetUp() {
  ASSERT_EQ(init_coilkit(), 0);
  startup_size = errout_text().size();
}

void StartedLibrary::TearDown() { close_coilkit(); }

std::string StartedLibrary::new_errout() { return errout_text().substr(startup_size); }
