// The name a program calls itself by in its usage and version texts: the last component of
// the path it was started by, so that "/opt/nmr/bin/spintype" and "./spintype" both read
// "spintype", and a renamed copy reads under its new name.
#pragma once

#include <cstring>

// The last path component of argv0 ("bin/x" gives "x", "x" stays "x"), or fallback when argv0
// is null (a program started with an empty argument vector).
inline const char* program_name(const char* argv0, const char* fallback) {
  if (argv0 == nullptr) return fallback;
  const char* slash = std::strrchr(argv0, '/');
  return slash != nullptr ? slash + 1 : argv0;
}
