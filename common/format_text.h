// printf-style formatting into a std::string: messages are built whole, at whatever length
// the names in them have, before they are written or handed back to a caller that decides
// where they go.
#pragma once

#include <string>

// The text that printf would write for format and the arguments after it.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
