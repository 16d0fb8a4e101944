#include "nmrstar21_row.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* skip_space(const char* p) {
  while (is_scan_space(*p)) ++p;
  return p;
}

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// "%d": an optional sign and decimal digits after white space. Out-of-range values saturate
// at the long limits and are then narrowed to int, as the C library's conversion does.
bool scan_int(const char*& p, int& value) {
  const char* q = skip_space(p);
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (!is_digit(*q)) return false;
  const char* start = q;
  std::uint64_t magnitude = 0;  // exact while at most 18 digits were read
  for (; is_digit(*q); ++q) magnitude = magnitude * 10 + static_cast<unsigned>(*q - '0');
  long wide;
  if (q - start <= 18) {
    wide = negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
  } else {
    // Rare: redo the digits, saturating past 2^63.
    const std::uint64_t limit = static_cast<std::uint64_t>(LONG_MAX) + 1;
    magnitude = 0;
    bool saturated = false;
    for (const char* d = start; d < q && !saturated; ++d) {
      if (magnitude > limit / 10) saturated = true;
      magnitude = magnitude * 10 + static_cast<unsigned>(*d - '0');
      if (magnitude > limit) saturated = true;
    }
    if (negative)
      wide = saturated ? LONG_MIN : static_cast<long>(0 - magnitude);
    else
      wide = saturated || magnitude > static_cast<std::uint64_t>(LONG_MAX)
                 ? LONG_MAX
                 : static_cast<long>(magnitude);
  }
  value = static_cast<int>(wide);
  p = q;
  return true;
}

// "%s": the run of non-blank characters after white space.
bool scan_word(const char*& p, std::string_view& word) {
  const char* q = skip_space(p);
  if (*q == '\0') return false;
  const char* start = q;
  while (*q != '\0' && !is_scan_space(*q)) ++q;
  word = std::string_view(start, static_cast<std::size_t>(q - start));
  p = q;
  return true;
}

// Powers of ten that a float holds exactly (5^10 < 2^24).
constexpr float exact_powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                         1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// "%f": the longest prefix that strtof accepts, after white space. A plain decimal of at most
// seven digits with at most ten after the point (every shift NMR-STAR writes) is an integer
// below 2^24 over an exact power of ten, so one correctly rounded float division gives strtof's
// value; anything else (exponents, signs other than "-", hexadecimal, inf, nan, long digit
// strings, trailing letters) goes to strtof itself.
bool scan_float(const char*& p, float& value) {
  const char* q = skip_space(p);
  const char* t = *q == '-' ? q + 1 : q;
  // Only used when at most seven digits were read; wraps harmlessly otherwise.
  std::uint32_t mantissa = 0;
  const char* whole = t;
  for (; is_digit(*t); ++t) mantissa = mantissa * 10 + static_cast<std::uint32_t>(*t - '0');
  std::ptrdiff_t digits = t - whole;
  std::ptrdiff_t after_point = 0;
  if (*t == '.') {
    const char* fraction = ++t;
    for (; is_digit(*t); ++t) mantissa = mantissa * 10 + static_cast<std::uint32_t>(*t - '0');
    after_point = t - fraction;
    digits += after_point;
  }
  if (digits > 0 && digits <= 7 && after_point <= 10 && (*t == '\0' || is_scan_space(*t))) {
    float v = static_cast<float>(mantissa);
    if (after_point > 0) v /= exact_powers_of_ten[after_point];
    value = *q == '-' ? -v : v;
    p = t;
    return true;
  }
  char* stop = nullptr;
  const int saved_errno = errno;
  value = std::strtof(q, &stop);
  errno = saved_errno;
  if (stop == q) return false;
  p = stop;
  return true;
}

// The shift of a row: "%f", keeping the characters it converted.
bool scan_shift(const char*& p, ShiftRow& row) {
  p = skip_space(p);
  const char* start = p;
  if (!scan_float(p, row.shift)) return false;
  row.value = std::string_view(start, static_cast<std::size_t>(p - start));
  return true;
}

// A NUL-terminated copy of one value, for the conversions above; short values (every number
// an entry holds) stay on the stack.
struct TerminatedValue {
  char small[64];
  std::string large;
  const char* text;
};

void terminate_value(std::string_view value, TerminatedValue& copy) {
  if (value.size() < sizeof copy.small) {
    std::memcpy(copy.small, value.data(), value.size());
    copy.small[value.size()] = '\0';
    copy.text = copy.small;
  } else {
    copy.large.assign(value);
    copy.text = copy.large.c_str();
  }
}

// The columns after the author's residue number: "%d%s%s%s%f" into seq_code, label, atom,
// type and shift.
bool scan_after_author(const char*& p, ShiftRow& row) {
  return scan_int(p, row.seq_code) && scan_word(p, row.label) && scan_word(p, row.atom) &&
         scan_word(p, row.type) && scan_shift(p, row);
}

}  // namespace

bool parse_shift_row(const char* text, RowLayout layout, ShiftRow& row) {
  const char* p = text;
  row.assembly = {};
  if (layout == RowLayout::author_second) {
    std::string_view author;
    return scan_int(p, row.assign_id) && scan_word(p, author) && scan_after_author(p, row);
  }
  // "%d%d%s%s%s%f", counting the conversions.
  int converted = 0;
  if (scan_int(p, row.assign_id) && ++converted && scan_int(p, row.seq_code) && ++converted &&
      scan_word(p, row.label) && ++converted && scan_word(p, row.atom) && ++converted &&
      scan_word(p, row.type) && ++converted && scan_shift(p, row))
    return true;
  if (converted != 5) return false;
  // Five conversions: a third integer stood where the label was expected, so the row carries
  // the author's residue number as second column ("%d%d%d%s%s%s%f").
  p = text;
  int author = 0;
  return scan_int(p, row.assign_id) && scan_int(p, author) && scan_after_author(p, row);
}

bool convert_int(std::string_view text, int& value) {
  TerminatedValue copy;
  terminate_value(text, copy);
  const char* p = copy.text;
  return scan_int(p, value);
}

bool convert_float(std::string_view text, float& value, std::string_view& converted) {
  TerminatedValue copy;
  terminate_value(text, copy);
  const char* p = skip_space(copy.text);
  const std::size_t start = static_cast<std::size_t>(p - copy.text);
  if (!scan_float(p, value)) return false;
  converted = text.substr(start, static_cast<std::size_t>(p - copy.text) - start);
  return true;
}

bool convert_word(std::string_view text, std::string_view& word) {
  std::size_t start = 0;
  while (start < text.size() && is_scan_space(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && text[end] != '\0' && !is_scan_space(text[end])) ++end;
  if (end == start) return false;
  word = text.substr(start, end - start);
  return true;
}

std::string_view first_token(const char* text) {
  const char* p = text;
  std::string_view word;
  return scan_word(p, word) ? word : std::string_view();
}
