// Field-by-field reading of a line with the rules and the counting of sscanf (%d, %f, %s,
// %*s: white space separates, numbers read as far as they form one, the first field that does
// not convert stops the scan), so "how many items converted" decides exactly as it always
// has, while text fields land in std::string and are cut to their record size, never overflow.
#pragma once

#include <string>
#include <vector>

struct FieldScan {
  const char* pos;           // where the next field starts
  int converted = 0;         // fields stored so far (suppressed ones do not count)
  bool stopped = false;      // a field failed: nothing after it is read
  bool input_ended = false;  // the failure was the end of the text, not a mismatch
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

// The first at_most blank-separated fields of text, read as %s reads them (fewer when the
// text has fewer).
std::vector<std::string> scan_fields(const char* text, int at_most);
