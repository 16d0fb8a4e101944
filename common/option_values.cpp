/*
 * Parses option values with strtod and strtoull, then adds the checks those leave out: the whole
 * text is consumed, the value is finite, and nothing overflowed.
 */
#include "option_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool parse_finite_number(const char* text, double& value, const char** stop) {
  char* end = nullptr;
  // errno is cleared first, so an ERANGE left over from an earlier call is not read as an
  // overflow.
  errno = 0;
  value = std::strtod(text, &end);
  if (end == text || errno != 0 || !std::isfinite(value)) return false;
  if (stop != nullptr) *stop = end;
  return stop != nullptr || *end == '\0';
}

bool parse_seed(const char* text, std::uint64_t& seed) {
  // strtoull would skip blanks and accept a sign, turning "-1" into a huge value. Requiring a
  // leading digit rejects both, and it also rejects empty text.
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno != 0) return false;
  seed = value;
  return true;
}
