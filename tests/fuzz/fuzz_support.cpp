/*
 * Turns fuzzer bytes into an open file or into a named temporary file, aborting when that
 * temporary file cannot be created or written whole.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>

FILE* fuzz_file(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

std::string fuzz_temp_file(const std::string& text) {
  char path[] = "/tmp/fuzz_input_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) std::abort();
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  close(fd);
  return path;
}
