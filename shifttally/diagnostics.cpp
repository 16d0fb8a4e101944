#include "diagnostics.h"

#include <cstdarg>
#include <cstdlib>

void tally_say(int verbosity, int level, FILE* stream, const char* format, ...) {
  if (verbosity < level) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  std::fflush(stream);
}

void tally_fail(int verbosity, int level, const char* format, ...) {
  if (verbosity >= level) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
  }
  std::exit(1);
}
