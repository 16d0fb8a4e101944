// printf-style formatting into a std::string: messages are built whole, at whatever length
// the names in them have, before they are written or handed back to a caller that decides
// where they go.
#pragma once

#include <cstdarg>
#include <string>

// The text that printf would write for format and the arguments after it.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same for an argument list already started; args is used up.
std::string format_text_v(const char* format, va_list args);
