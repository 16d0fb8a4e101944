#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

std::string write_temp_file(const std::string& name, const std::string& text) {
  // CTest runs tests in parallel processes: the process id keeps their files apart.
  std::string path = testing::TempDir() + "spintype_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
