#include "replace_file.h"

#include <cerrno>
#include <cstdio>

#include "output_file.h"

bool replace_file(const std::string& path, std::string_view text) {
  OutputFile out;
  if (!output_open(out, path)) return false;
  if (std::fwrite(text.data(), 1, text.size(), out.fp) != text.size()) {
    const int reason = errno;
    output_discard(out);
    errno = reason;
    return false;
  }
  return output_commit(out);
}
