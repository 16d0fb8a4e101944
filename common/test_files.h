// Fixtures shared by the suite's unit tests: temporary input files, and the records that the
// readers fill kept reachable until the process ends.
#pragma once

#include <string>
#include <vector>

// Writes text to a file of this process under the test temporary directory and returns its
// path, which ends with name.
std::string write_temp_file(const std::string& name, const std::string& text);

// The bytes of the file at path (none when it cannot be read).
std::string read_file(const std::string& path);

// Keeps a record the readers filled reachable until the process ends, as the program keeps its
// records (the readers never release what they allocate), so leak checkers see it in use.
template <class T>
T& keep_alive(T* record) {
  static auto* kept = new std::vector<void*>;
  kept->push_back(record);
  return *record;
}
