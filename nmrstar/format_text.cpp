/*
 * Builds printf-style text in a std::string by measuring it with one vsnprintf pass and writing it
 * with a second, and escapes text for use as one field of a tab-separated line.
 */
#include "format_text.h"

#include <cstdarg>
#include <cstdio>

std::string format_text_v(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // With a null buffer, vsnprintf returns the length the text needs. It runs on a copy because it
  // consumes the list, and args is still needed for the real write. A negative length, which
  // signals an encoding error, leaves the string empty.
  int len = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(len > 0 ? static_cast<std::size_t>(len) : 0, '\0');
  // The size passed includes one more byte, so the terminator vsnprintf writes lands on the
  // string's own closing null.
  if (len > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text_v(format, args);
  va_end(args);
  return text;
}

std::string tsv_field(std::string_view text) {
  std::string field;
  field.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t')
      field += "\\t";
    else if (c == '\n')
      field += "\\n";
    else if (c == '\r')
      field += "\\r";
    else if (c == '\\')
      field += "\\\\";
    else if (byte < 0x20 || byte == 0x7f)
      field += format_text("\\x%02x", byte);
    else
      field += c;
  }
  return field;
}
