// Field-by-field reading of a text line with the rules of the C library's formatted input:
// fields are separated by white space, %d and %f read a number as far as it forms one, %s a
// run of non-blank characters, and the scan stops at the first field that does not convert.
// Counting is that of sscanf, so "how many items converted" decides exactly as it always has,
// while text fields land in std::string and can be cut to their record size without overflow.
#pragma once

#include <string>

struct FieldScan {
  const char* pos;            // where the next field starts
  int converted = 0;          // fields stored so far (suppressed ones do not count)
  bool stopped = false;       // a field failed: nothing after it is read
  bool input_ended = false;   // the failure was the end of the text, not a mismatch
};

// A scan positioned at the start of text (a terminated string that outlives the scan).
FieldScan field_scan(const char* text);

// Each reads the next field like sscanf's %d, %f, %s and %*s; true when it converted. After a
// failure the scan is stopped and every later call returns false without reading.
bool scan_int(FieldScan& s, int& value);
bool scan_float(FieldScan& s, float& value);
bool scan_token(FieldScan& s, std::string& token);
bool skip_token(FieldScan& s);

// What sscanf would return for the fields read so far: the stored count, or -1 when the text
// ended before anything was stored.
int scan_result(const FieldScan& s);
