#include "diagnostics.h"

#include <cstdarg>
#include <cstdlib>

namespace {

// The progress line standing on a terminal, if any.
FILE* progress_stream = nullptr;
int progress_width = 0;

// Blanks the line, which stays away until the progress writes it again.
void blank_progress_line() {
  if (progress_stream == nullptr) return;
  std::fprintf(progress_stream, "\r%*s\r", progress_width, "");
  progress_stream = nullptr;
}

}  // namespace

void tally_progress_line(FILE* stream, int width) {
  progress_stream = stream;
  progress_width = width;
}

void tally_say(int verbosity, int level, FILE* stream, const char* format, ...) {
  if (verbosity < level) return;
  blank_progress_line();
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  std::fflush(stream);
}

void tally_fail(int verbosity, int level, const char* format, ...) {
  if (verbosity >= level) {
    blank_progress_line();
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
  }
  std::exit(1);
}
