// printf-style formatting into a std::string: messages are built whole, at whatever length
// the names in them have, before they are written or handed back to a caller that decides
// where they go.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// The text that printf would write for format and the arguments after it.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same for an argument list already started; args is used up.
std::string format_text_v(const char* format, va_list args);

// text as one field of a tab-separated line: a tab, a line break, any other control character
// and the backslash are written as C escapes (\t, \n, \r, \\, \x01), so that a name read from a
// user's file (a quoted value or a text block may hold them) can neither add a column nor
// split the line; every other byte stays as it is.
std::string tsv_field(std::string_view text);
