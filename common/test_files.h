// Fixtures shared by the suite's unit tests: temporary input files written and read back.
#pragma once

#include <string>

// Writes text to a file of this process under the test temporary directory and returns its
// path, which ends with name.
std::string write_temp_file(const std::string& name, const std::string& text);

// The bytes of the file at path (none when it cannot be read).
std::string read_file(const std::string& path);
