/*
 * Builds the printf-style message into a string and throws it as InputError.
 */
#include "input_error.h"

#include <cstdarg>

#include "format_text.h"

void throw_input_error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = format_text_v(format, args);
  va_end(args);
  throw InputError{std::move(message)};
}
