#include "field_scan.h"

#include <cctype>
#include <cstdio>

namespace {

// Stops the scan; at_end tells an input failure (text exhausted) from a mismatch.
bool stop(FieldScan& s, bool at_end) {
  s.stopped = true;
  s.input_ended = at_end;
  return false;
}

// Moves past a field of `used` characters that converted.
bool accept(FieldScan& s, int used, bool counted) {
  s.pos += used;
  if (counted) ++s.converted;
  return true;
}

// Reads one number with the C library's own conversion (format "%d%n" or "%f%n").
template <typename T>
bool scan_number(FieldScan& s, const char* format, T& value) {
  if (s.stopped) return false;
  T v{};
  int used = 0;
  int r = std::sscanf(s.pos, format, &v, &used);
  if (r != 1) return stop(s, r == EOF);
  value = v;
  return accept(s, used, true);
}

// Offsets of the next token: [begin, end) after the blanks; false when only blanks remain.
// Blanks are what the C library's %s skips: isspace in the "C" locale, which the program
// never changes.
bool next_token(const FieldScan& s, int& begin, int& end) {
  const char* p = s.pos;
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  if (!*p) return false;
  const char* q = p;
  while (*q && !std::isspace(static_cast<unsigned char>(*q))) ++q;
  begin = static_cast<int>(p - s.pos);
  end = static_cast<int>(q - s.pos);
  return true;
}

}  // namespace

FieldScan field_scan(const char* text) { return FieldScan{text}; }

bool scan_int(FieldScan& s, int& value) { return scan_number(s, "%d%n", value); }

bool scan_float(FieldScan& s, float& value) { return scan_number(s, "%f%n", value); }

bool scan_token(FieldScan& s, std::string& token) {
  if (s.stopped) return false;
  int begin, end;
  if (!next_token(s, begin, end)) return stop(s, true);
  token.assign(s.pos + begin, s.pos + end);
  return accept(s, end, true);
}

bool skip_token(FieldScan& s) {
  if (s.stopped) return false;
  int begin, end;
  if (!next_token(s, begin, end)) return stop(s, true);
  return accept(s, end, false);
}

std::vector<std::string> scan_fields(const char* text, int at_most) {
  std::vector<std::string> fields;
  FieldScan s = field_scan(text);
  std::string token;
  while (static_cast<int>(fields.size()) < at_most && scan_token(s, token)) fields.push_back(token);
  return fields;
}

int scan_result(const FieldScan& s) { return s.converted == 0 && s.input_ended ? -1 : s.converted; }
