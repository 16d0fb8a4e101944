#include "field_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The shift-row layout read field by field, next to the C library reading it in one call:
// both must convert the same number of items with the same values.
struct RowFields {
  int i = -7, n = -7, amb = -7;
  std::string label, aname, atype;
  float cs = -7;
  int result = 0;
};

RowFields by_fields(const char* line) {
  RowFields r;
  FieldScan s = field_scan(line);
  scan_int(s, r.i);
  scan_int(s, r.n);
  scan_token(s, r.label);
  scan_token(s, r.aname);
  scan_token(s, r.atype);
  scan_float(s, r.cs);
  skip_token(s);
  scan_int(s, r.amb);
  r.result = scan_result(s);
  return r;
}

RowFields by_sscanf(const char* line) {
  RowFields r;
  char label[256] = "", aname[256] = "", atype[256] = "";
  r.result = std::sscanf(line, "%d%d%s%s%s%f%*s%d", &r.i, &r.n, label, aname, atype, &r.cs, &r.amb);
  r.label = r.result >= 3 ? label : "";
  r.aname = r.result >= 4 ? aname : "";
  r.atype = r.result >= 5 ? atype : "";
  return r;
}

TEST(FieldScan, CountsAndValuesMatchTheCLibrary) {
  const char* lines[] = {
      "     1   1 MET HA   H   4.35 0.02 1\n",  // a complete row
      "1 2 ALA HA H 4.35 0.02 .\n",             // ambiguity code "."
      "1 2 ALA HA H 4.35\n",                    // no error column, no code
      "1 2 ALA HA H 4.35 0.02\n",               // no code
      "1 2 2 SER H H 9.3070 0.01 1\n",          // author column: shifted fields
      "1 . 1 ALA HA H 4.22 0.02 1\n",           // author column holding "."
      "12abc 5 A B C 1e3 x 7\n",                // numbers stop where they stop
      "1\t2\tGLY\tHA2\tH\t3.96\t0.02\t1\r\n",   // tabs and CRLF
      "-3 +4 X Y Z -1.5e-1 q -0\n",
      "\n",
      "   \n",
      "",
      "stop_\n",
      "x 1\n",
      "1 2 ALA HA H nan 0 1\n",
  };
  for (const char* line : lines) {
    RowFields a = by_fields(line), b = by_sscanf(line);
    SCOPED_TRACE(line);
    EXPECT_EQ(a.result, b.result);
    if (b.result >= 1) {
      EXPECT_EQ(a.i, b.i);
    }
    if (b.result >= 2) {
      EXPECT_EQ(a.n, b.n);
    }
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.aname, b.aname);
    EXPECT_EQ(a.atype, b.atype);
    if (b.result >= 6 && b.cs == b.cs) {
      EXPECT_EQ(a.cs, b.cs);
    }
    if (b.result >= 7) {
      EXPECT_EQ(a.amb, b.amb);
    }
  }
}

TEST(FieldScan, StopsAtTheFirstFailureAndTellsEndOfText) {
  FieldScan s = field_scan("7 abc 9");
  int v = 0;
  EXPECT_TRUE(scan_int(s, v));
  EXPECT_EQ(v, 7);
  EXPECT_FALSE(scan_int(s, v));  // "abc" is no number
  std::string t;
  EXPECT_FALSE(scan_token(s, t));  // stopped: nothing after a failure is read
  EXPECT_EQ(scan_result(s), 1);

  FieldScan blank = field_scan("  \n");
  EXPECT_FALSE(skip_token(blank));
  EXPECT_EQ(scan_result(blank), -1);  // ended before anything converted, as sscanf's EOF
}

TEST(FieldScan, FieldsUpToALimit) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(scan_fields(" ALA  A\t7.5 x\n", 3), (Fields{"ALA", "A", "7.5"}));
  EXPECT_EQ(scan_fields("ALA A\n", 11), (Fields{"ALA", "A"}));
  EXPECT_EQ(scan_fields(" \r\n", 11), Fields{});
}

}  // namespace
