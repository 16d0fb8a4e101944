#include "field_scan.h"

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

// Length of the blank run and of the token after it; false when only blanks remain (the
// C library's white-space rule decides what a blank is).
bool next_token(const FieldScan& s, int& begin, int& end) {
  begin = -1;
  end = -1;
  std::sscanf(s.pos, " %n%*s%n", &begin, &end);
  return end >= 0;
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

int scan_result(const FieldScan& s) {
  return s.converted == 0 && s.input_ended ? -1 : s.converted;
}
